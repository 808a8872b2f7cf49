// The advert service's privacy dialog.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace magpie {

class Consent {
public:
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;

  // Lets a player who has played before review their choices. Calls back once, on a later frame.
  virtual void ShowForExistingUser(Completion onCompleted) = 0;
};

}  // namespace magpie

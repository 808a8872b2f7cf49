// The attribution service, which tells a publisher where an install came from and what came of it. Any
// operation may throw.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace magpie {

class Attribution {
public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  class Listener {
  public:
    virtual ~Listener() = default;
    // Where this install came from; told once the service has started.
    virtual void OnInstallSource(std::string_view source) = 0;
  };

  virtual ~Attribution() = default;

  // The listener may be null; otherwise it must live for as long as the service is used.
  virtual void Initialize(std::string_view developerKey, std::string_view appId, Listener* listener) = 0;
  // Lets the service read the player's choices in the consent dialog.
  virtual void EnableTcfDataCollection(bool isEnabled) = 0;
  virtual void SetCustomerUserId(std::string_view id) = 0;
  virtual void Start() = 0;

  virtual void SendEvent(std::string_view name, const Values& values) = 0;
  // The same from run to run.
  virtual const std::string& InstallId() = 0;
};

}  // namespace magpie

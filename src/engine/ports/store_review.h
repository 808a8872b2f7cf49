// The app store's review sheet. Whether the sheet really appears is up to the store, and is never reported.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"

namespace magpie {

class StoreReview {
public:
  // The name of the store's error code, or nothing when all went well.
  using Error = std::optional<std::string>;

  struct Request {
    Error error;
    std::string ticket;
  };

  class Client {
  public:
    virtual ~Client() = default;
    virtual Task<Request> RequestFlow() = 0;
    virtual Task<Error> LaunchFlow(std::string ticket) = 0;
  };

  virtual ~StoreReview() = default;

  virtual std::unique_ptr<Client> Connect() = 0;
};

}  // namespace magpie

// Asks the player to review the game in the store.
#pragma once

namespace magpie {

class IReview {
public:
  virtual ~IReview() = default;

  // Never raises, and goes on after this object has ended.
  virtual void RequestReview() = 0;
};

}  // namespace magpie

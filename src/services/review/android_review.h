// The store's in-app review sheet. Whenever the store cannot show it, the error is logged and the game's page
// in the store opens instead.
#pragma once

#include <memory>

#include "engine/ports/store_review.h"
#include "services/review/review.h"

namespace magpie {

class AndroidReview final : public IReview {
public:
  void RequestReview() override;
  static void OpenStoreByUrl();

private:
  // Shares the client, so that it survives the dialog that owns this object.
  static Task<> RunReview(std::shared_ptr<StoreReview::Client> client);

  std::shared_ptr<StoreReview::Client> _reviewManager;
};

}  // namespace magpie

// A device without an app store: every request for a review is answered so, a frame later.
#pragma once

#include "engine/ports/store_review.h"

namespace magpie {

class LocalStoreReview final : public StoreReview {
public:
  std::unique_ptr<Client> Connect() override;
};

}  // namespace magpie

/*
 * Gives out a client whose two steps both end in the error "StoreNotFound", by way of one shared
 * coroutine.
 */
#include "platform/local/local_store_review.h"

#include "engine/core/wait.h"

namespace magpie {
namespace {

class NoStoreClient final : public StoreReview::Client {
public:
  Task<StoreReview::Request> RequestFlow() override {
    // The request is built only after the frame has passed, with nothing but its error set.
    co_return StoreReview::Request{.error = co_await Refuse()};
  }
  Task<StoreReview::Error> LaunchFlow(std::string /*ticket*/) override { return Refuse(); }

private:
  static Task<StoreReview::Error> Refuse() {
    co_await DelayFrame(1);
    co_return "StoreNotFound";
  }
};

}  // namespace

std::unique_ptr<StoreReview::Client> LocalStoreReview::Connect() {
  return std::make_unique<NoStoreClient>();
}

}  // namespace magpie

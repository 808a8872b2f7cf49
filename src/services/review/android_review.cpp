/*
 * Gets a review request from the store client, then launches the review sheet with its ticket, in
 * a coroutine that RequestReview starts without waiting for it. An error returned or a
 * std::exception thrown along the way goes to FallBack, which logs it and opens the store page.
 */
#include "services/review/android_review.h"

#include "engine/ports/deployment.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "foundation/utils/k_log.h"

namespace magpie {
namespace {

void FallBack(std::string_view error) {
  KLog::LogError(error);
  AndroidReview::OpenStoreByUrl();
}

}  // namespace

void AndroidReview::RequestReview() {
  KLog::Log("ANDROID REVIEW Start review coroutine");
  try {
    // Kept after the first success, so later requests reuse the client. If Connect throws, the
    // member stays empty and the next request connects again.
    if (!_reviewManager) _reviewManager = Port<StoreReview>().Connect();
    RunReview(_reviewManager).Forget();
  } catch (const std::exception& error) {
    FallBack(error.what());
  }
}

void AndroidReview::OpenStoreByUrl() {
  KLog::Log("OpenStoreByUrl");
  const Deployment& deployment = Port<Deployment>();
  Port<Device>().OpenLink(deployment.StorePage + deployment.ApplicationId);
}

Task<> AndroidReview::RunReview(std::shared_ptr<StoreReview::Client> client) {
  try {
    const StoreReview::Request request = co_await client->RequestFlow();
    if (request.error) {
      FallBack("ANDROID REVIEW requestFlowOperation Error " + *request.error);
      co_return;
    }
    KLog::Log("ANDROID REVIEW Return requestFlowOperation");
    if (const StoreReview::Error error = co_await client->LaunchFlow(request.ticket)) {
      FallBack("ANDROID REVIEW launchFlowOperation Error " + *error);
    }
  } catch (const std::exception& error) {
    // Handled here because RequestReview forgets the task and has returned by the time a later
    // step fails.
    FallBack(error.what());
  }
}

}  // namespace magpie

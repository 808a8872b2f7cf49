/*
 * Checks when a review request ends at the store page: without a store or after a failed launch,
 * but not after a successful one. WorkingStore stands in for the store port and records
 * connections and launches.
 */
#include "services/review/android_review.h"

#include <gmock/gmock.h>

#include "engine/core/wait.h"
#include "engine/ports/port.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using testing::ElementsAre;

struct WorkingStore : StoreReview {
  struct WorkingClient : Client {
    explicit WorkingClient(WorkingStore& store) : store(store) {}

    Task<Request> RequestFlow() override {
      // Answers a frame later, so the request really suspends and has to resume.
      co_await DelayFrame(1);
      co_return Request{.ticket = "ticket"};
    }
    Task<Error> LaunchFlow(std::string ticket) override {
      store.launched.push_back(ticket);
      co_return store.launchError;
    }

    // Refers to the store instead of owning it, so the store must outlive its clients.
    WorkingStore& store;
  };

  std::unique_ptr<Client> Connect() override {
    ++connections;
    return std::make_unique<WorkingClient>(*this);
  }

  int connections = 0;
  // Empty means that the launch succeeds; a test sets it to make the next one fail.
  Error launchError;
  std::vector<std::string> launched;
};

using AndroidReviewTest = GameFixture;

TEST_F(AndroidReviewTest, WithoutAStoreThePageOpensEvenAfterTheAskerHasGone) {
  // The temporary is destroyed at the end of this statement, before any frame runs, so the request
  // must carry on without it.
  std::make_unique<AndroidReview>()->RequestReview();
  RunFrames(2);
  EXPECT_THAT(log.Errors(), ElementsAre("ANDROID REVIEW requestFlowOperation Error StoreNotFound"));
  EXPECT_THAT(device.openedLinks,
              ElementsAre(Port<Deployment>().StorePage + Port<Deployment>().ApplicationId));
}

TEST_F(AndroidReviewTest, WithAStoreThePageOpensOnlyWhenTheLaunchFails) {
  WorkingStore working;
  ProvidePort<StoreReview>(working);
  AndroidReview review;
  review.RequestReview();
  RunFrames(2);
  EXPECT_THAT(working.launched, ElementsAre("ticket"));
  EXPECT_THAT(device.openedLinks, ElementsAre());

  working.launchError = "Busy";
  review.RequestReview();
  RunFrames(2);
  EXPECT_THAT(log.Errors(), ElementsAre("ANDROID REVIEW launchFlowOperation Error Busy"));
  EXPECT_EQ(device.openedLinks.size(), 1U);
  // Two requests on the same object share one connection.
  EXPECT_EQ(working.connections, 1);
}

}  // namespace
}  // namespace magpie

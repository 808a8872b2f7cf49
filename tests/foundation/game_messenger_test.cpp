/*
 * Checks who hears a published message, in which order and for how long. A subscription lasts as
 * long as the object that holds it, so tests keep these in variables. Publishing calls the
 * handlers directly, and they append to heard; just the part after an await needs another frame.
 */
#include "foundation/messaging/game_messenger.h"

#include <gmock/gmock.h>

#include "engine/core/wait.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using testing::ElementsAre;

class GameMessengerTest : public GameFixture {
protected:
  static auto Money() { return GameMessenger::Scope<MessageType::UpdateMoney>(); }
  static void Publish(int value) { GameMessenger::Publish<MessageType::UpdateMoney>(value); }

  ISubscription Listen(const std::string& name) {
    return Money().Subscribe([this, name](int value) { heard.push_back(name + std::to_string(value)); });
  }

  Task<> HearLater(int value) {
    heard.emplace_back("started");
    co_await DelayFrame(1);
    heard.push_back("later" + std::to_string(value));
  }

  std::vector<std::string> heard;
};

TEST_F(GameMessengerTest, DeliversItsKindInOrderPastAnErrorWithoutAwaiting) {
  // Nobody listens yet, and later subscribers do not get this value.
  Publish(0);
  const ISubscription first = Listen("a");
  const ISubscription throwing = Money().Subscribe([] { throw std::runtime_error("broken"); });
  const ISubscription waiting = Money().Subscribe([this](int value) { return HearLater(value); });
  const ISubscription last = Listen("b");

  GameMessenger::Publish<MessageType::UpdateItem>(9);
  // The error is logged and b still gets its turn. HearLater runs up to its await, and later1
  // follows in the next frame.
  Publish(1);
  RunFrames();

  EXPECT_THAT(heard, ElementsAre("a1", "started", "b1", "later1"));
  EXPECT_THAT(log.Errors(), ElementsAre("broken"));
}

TEST_F(GameMessengerTest, ASubscriptionEndsWhenDisposedReplacedOrGone) {
  ISubscription disposed = Listen("a");
  const ISubscription twin = Listen("a");
  ISubscription replaced = Listen("old");
  {
    const ISubscription gone = Listen("gone");
  }
  // twin has an equal handler but is a subscription of its own, so a1 is still heard. The second
  // Dispose has no effect.
  disposed.Dispose();
  disposed.Dispose();
  replaced = Listen("new");

  Publish(1);
  EXPECT_THAT(heard, ElementsAre("a1", "new1"));

  // These subscriptions now outlive their bus.
  Restart();
  Publish(2);
  EXPECT_EQ(heard.size(), 2U);
}

TEST_F(GameMessengerTest, ADeliveryKeepsItsHandlersExceptThoseWhoseHolderIsGone) {
  ISubscription disposed;
  ISubscription added;
  std::unique_ptr<ISubscription> freed;
  ISubscription meddler;
  meddler = Money().Subscribe([&] {
    // The handler ends its own subscription while running, so the nested Publish(2) does not call
    // it again. added hears 2 but not 1, whose delivery had already begun. disposed still hears 1
    // because its object exists, while that of freed is gone. The nested delivery finishes first,
    // hence added2 before disposed1.
    meddler = {};
    disposed.Dispose();
    freed->Dispose();
    freed.reset();
    added = Listen("added");
    Publish(2);
  });
  disposed = Listen("disposed");
  freed = std::make_unique<ISubscription>(Listen("freed"));

  Publish(1);
  EXPECT_THAT(heard, ElementsAre("added2", "disposed1"));
}

TEST_F(GameMessengerTest, RoutesByTypeAlone) {
  const ISubscription texts =
      GameMessenger::SubscribeOutbound<std::string>([&](const std::string& text) { heard.push_back(text); });
  // An inbound int does not reach the outbound text handler.
  GameMessenger::PublishInbound(5);
  EXPECT_TRUE(GameMessenger::PublishOutboundSync(std::string("out")).IsDone());
  EXPECT_THAT(heard, ElementsAre("out"));
}

}  // namespace
}  // namespace magpie

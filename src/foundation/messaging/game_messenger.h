// The bus over which the game's subsystems tell each other what has happened. The kind of a message fixes the
// type of its payload (message_payload.h), so a mismatch does not compile.
//
//   _onMoney = GameMessenger::Scope<MessageType::UpdateMoney>().Subscribe([this](int type) { Show(type); });
//   GameMessenger::Publish<MessageType::CollectTargetObject>({objectId, position});
//
// A handler takes the payload or nothing, and may return a task, which is not awaited. Handlers run at once,
// in the order of subscription, and may subscribe, dispose and publish. An error in one goes to the exception
// log; neither the publisher nor the other handlers notice.
#pragma once

#include <typeindex>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/core/task.h"
#include "foundation/messaging/message_payload.h"
#include "foundation/messaging/message_publisher.h"
#include "foundation/messaging/message_subscriber.h"

namespace magpie {

class GameMessenger {
public:
  template <MessageType Kind>
  static void Publish(const Payload<Kind>& message) {
    Publisher().Publish(Kind, message);
  }

  template <MessageType Kind>
  static ScopeSubscriber<MessageType, Payload<Kind>> Scope() {
    return Subscriber().Scope<Payload<Kind>>(Kind);
  }

  // Drops every route.
  static void Dispose() { Brokers().Dispose(); }

  // Messages that are routed by their type alone.
  template <class T>
  static void PublishInbound(const T& inbound) {
    Publisher().Publish(std::type_index(typeid(T)), inbound);
  }
  template <class T>
  static void PublishOutbound(const T& outbound) {
    PublishInbound(outbound);
  }
  template <class T>
  static Task<> PublishOutboundSync(T outbound) {
    PublishOutbound(outbound);
    co_return;
  }
  template <class T, class Handler>
  static ISubscription SubscribeInbound(Handler handler) {
    return Subscriber().Subscribe<T>(std::type_index(typeid(T)), std::move(handler));
  }
  template <class T, class Handler>
  static ISubscription SubscribeOutbound(Handler handler) {
    return SubscribeInbound<T>(std::move(handler));
  }

private:
  using Registry = SingletonContainer<MessageBroker<>>;

  static Registry& Brokers() { return AppLocal<Registry>(); }
  static MessagePublisher Publisher() { return MessagePublisher(Brokers()); }
  static MessageSubscriber Subscriber() { return MessageSubscriber(Brokers()); }
};

}  // namespace magpie

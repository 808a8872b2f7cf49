// The receiving side of a bus. A handler takes the message or nothing, and returns nothing or a task; a task
// is started and not awaited.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/instances/singleton_container.h"
#include "foundation/messaging/message_broker.h"

namespace magpie {

template <class TScope, class TMessage>
class ScopeSubscriber;

class MessageSubscriber {
public:
  // The registry must outlive the subscriber.
  explicit MessageSubscriber(SingletonContainer<MessageBroker<>>& brokers) : _brokers(&brokers) {}

  template <class TMessage, class TScope>
  ScopeSubscriber<TScope, TMessage> Scope(TScope scope) const {
    return {*this, std::move(scope)};
  }

  template <class TMessage, class TScope, class Handler>
  ISubscription Subscribe(const TScope& scope, Handler handler) const {
    return TrySubscribe<TMessage>(scope, [handler = std::move(handler)](const TMessage& message) mutable {
      if constexpr (std::is_invocable_v<Handler&, const TMessage&>) {
        Start(handler, message);
      } else {
        static_assert(std::is_invocable_v<Handler&>, "The handler does not take this message's payload");
        Start(handler);
      }
    });
  }

  template <class TMessage, class TScope>
  ISubscription TrySubscribe(const TScope& scope, MessageHandler<TMessage> handler) const {
    using Broker = MessageBroker<TScope, TMessage>;
    if (!_brokers->Contains<Broker>()) _brokers->TryAdd(std::make_unique<Broker>());
    return _brokers->TryGet<Broker>()->Subscribe(scope, std::move(handler));
  }

private:
  template <class Handler, class... Message>
  static void Start(Handler& handler, const Message&... message) {
    if constexpr (std::is_void_v<decltype(handler(message...))>) {
      handler(message...);
    } else {
      handler(message...).Forget();
    }
  }

  SingletonContainer<MessageBroker<>>* _brokers;
};

// One route of a subscriber, ready for its handlers.
template <class TScope, class TMessage>
class ScopeSubscriber {
public:
  ScopeSubscriber(MessageSubscriber subscriber, TScope scope)
      : _subscriber(subscriber), _scope(std::move(scope)) {}

  template <class Handler>
  ISubscription Subscribe(Handler handler) const {
    return _subscriber.Subscribe<TMessage>(_scope, std::move(handler));
  }

private:
  MessageSubscriber _subscriber;
  TScope _scope;
};

}  // namespace magpie

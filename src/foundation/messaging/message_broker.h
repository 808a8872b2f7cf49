// The handler lists behind the bus. MessageBroker<TMessage> is one route; MessageBroker<TScope, TMessage>
// finds the route of a scope value; MessageBroker<> is what a registry holds them by.
//
// Delivery is immediate and in the order of subscription, to the handlers that were there when it began. An
// error in one handler goes to the exception log and the others still run. Publishing allocates nothing.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

template <class TMessage>
using MessageHandler = std::function<void(const TMessage&)>;

template <class... Route>
class MessageBroker;

template <>
class MessageBroker<> {
public:
  virtual ~MessageBroker() = default;
};

template <class TMessage>
class Subscription final : public SubscriptionState {
public:
  Subscription(MessageHandler<TMessage> handler, std::weak_ptr<MessageBroker<TMessage>> broker)
      : _handler(std::move(handler)), _broker(std::move(broker)) {}

  void Deliver(const TMessage& message) const {
    if (hasHolder) _handler(message);
  }

  void Dispose() override {
    if (const auto broker = std::exchange(_broker, {}).lock()) broker->Unsubscribe(*this);
  }

private:
  MessageHandler<TMessage> _handler;
  std::weak_ptr<MessageBroker<TMessage>> _broker;
};

// Must be owned by a shared pointer.
template <class TMessage>
class MessageBroker<TMessage> : public std::enable_shared_from_this<MessageBroker<TMessage>> {
public:
  void Publish(const TMessage& message) const {
    const std::shared_ptr<const Handlers> handlers = _handlerMap;
    for (const auto& subscription : *handlers) Guarded([&] { subscription->Deliver(message); });
  }

  ISubscription Subscribe(MessageHandler<TMessage> handler) {
    auto subscription = std::make_shared<Subscription<TMessage>>(std::move(handler), this->weak_from_this());
    Edit().push_back(subscription);
    return ISubscription(std::move(subscription));
  }

  void Unsubscribe(const Subscription<TMessage>& subscription) {
    std::erase_if(Edit(), [&](const auto& entry) { return entry.get() == &subscription; });
  }

private:
  using Handlers = std::vector<std::shared_ptr<Subscription<TMessage>>>;

  // A delivery under way shares the list, and keeps the old one.
  Handlers& Edit() {
    if (_handlerMap.use_count() > 1) _handlerMap = std::make_shared<Handlers>(*_handlerMap);
    return *_handlerMap;
  }

  std::shared_ptr<Handlers> _handlerMap = std::make_shared<Handlers>();
};

template <class TScope, class TMessage>
class MessageBroker<TScope, TMessage> final : public MessageBroker<> {
public:
  void Publish(const TScope& scope, const TMessage& message) const {
    const auto found = _scopedBrokers.find(scope);
    if (found != _scopedBrokers.end()) found->second->Publish(message);
  }

  ISubscription Subscribe(const TScope& scope, MessageHandler<TMessage> handler) {
    auto& broker = _scopedBrokers[scope];
    if (!broker) broker = std::make_shared<MessageBroker<TMessage>>();
    return broker->Subscribe(std::move(handler));
  }

private:
  std::unordered_map<TScope, std::shared_ptr<MessageBroker<TMessage>>> _scopedBrokers;
};

}  // namespace magpie

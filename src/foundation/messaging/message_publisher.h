// The sending side of a bus. A message that nobody has subscribed to is dropped without a word.
#pragma once

#include "foundation/instances/singleton_container.h"
#include "foundation/messaging/message_broker.h"

namespace magpie {

class MessagePublisher {
public:
  // The registry must outlive the publisher.
  explicit MessagePublisher(const SingletonContainer<MessageBroker<>>& brokers) : _brokers(&brokers) {}

  // When this returns every handler has run, an asynchronous one up to its first wait.
  template <class TScope, class TMessage>
  void Publish(const TScope& scope, const TMessage& message) const {
    if (const auto* broker = _brokers->TryGet<MessageBroker<TScope, TMessage>>())
      broker->Publish(scope, message);
  }

private:
  const SingletonContainer<MessageBroker<>>* _brokers;
};

}  // namespace magpie

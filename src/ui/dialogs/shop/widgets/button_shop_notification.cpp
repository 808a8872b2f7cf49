/*
 * Holds a subscription to UpdateNotify while enabled, with a handler that does nothing.
 */
#include "ui/dialogs/shop/widgets/button_shop_notification.h"

#include "foundation/messaging/game_messenger.h"

namespace magpie {

void ButtonShopNotification::OnEnable() {
  _onUpdateNotify = GameMessenger::Scope<MessageType::UpdateNotify>().Subscribe([](const auto&...) {});
}

}  // namespace magpie

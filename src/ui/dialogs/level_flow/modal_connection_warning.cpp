/*
 * Tests the network when the button is pressed and either shows a toast or announces the
 * connection and closes.
 */
#include "ui/dialogs/level_flow/modal_connection_warning.h"

#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/ui/widgets/button.h"
#include "foundation/messaging/game_messenger.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

void ModalConnectionWarning::OnCreated() {
  _buttonTryAgain = Find<Button>("buttonTryAgain");
}

Task<> ModalConnectionWarning::Initialize(ViewArgs /*args*/) {
  UIExtension::AddListener(_buttonTryAgain, [this] { OnClickTryAgain(); });
  return {};
}

void ModalConnectionWarning::OnClickTryAgain() {
  // Nothing here watches the network, so a connection that returns by itself leaves the dialog
  // open until the next press.
  if (!Port<Device>().IsNetworkReachable()) {
    ToastUtils::Show("Not found any internet connection", ToastUtils::DURATION_MEDIUM);
    return;
  }
  // Published before the close is started.
  GameMessenger::Publish<MessageType::OnHasInternet>(true);
  UIExtension::CloseModal(*this).Forget();
}

}  // namespace magpie

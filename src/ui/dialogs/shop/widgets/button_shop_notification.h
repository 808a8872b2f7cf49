// A shop button with a badge for news. It listens for UpdateNotify while enabled, but the shop has no news to
// tell yet, so the badge stays as its template has it.
#pragma once

#include "engine/scene/component.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

class ButtonShopNotification final : public Component {
private:
  void OnCreated() override { _iconNotify = Find("iconNotify"); }
  void OnEnable() override;
  void OnDisable() override { _onUpdateNotify.Dispose(); }

  Node* _iconNotify = nullptr;
  ISubscription _onUpdateNotify;
};

}  // namespace magpie

#include "ui/dialogs/level_flow/modal_open_map.h"

#include "engine/assets/attributes.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

// Without an argument, or with one that names no area of the map, there is nothing to glide to or clear.
constexpr int NO_AREA = -1;

}  // namespace

void ModalOpenMap::Configure(const Attributes& attributes) {
  GuardedModal::Configure(attributes);
  _alwaysGlides = attributes.GetBool("alwaysGlides");
}

void ModalOpenMap::OnCreated() {
  _btnClose = Find<Button>("btnClose");
  _btnOk = Find<Button>("btnOk");
  _newAreaImage = Find<Image>("newAreaImage");
}

Task<> ModalOpenMap::Initialize(ViewArgs args) {
  _nextArea = args.GetOr(0, NO_AREA);
  if (!Levels().HasArea(_nextArea)) _nextArea = NO_AREA;
  _mapId = Levels().MapId;
  SetupUI().Forget();
  AddGuardedListener(*_btnOk, [this] { OnClickOk().Forget(); });
  AddGuardedListener(*_btnClose, [this] { OnClickClose().Forget(); });
  return {};
}

Task<> ModalOpenMap::SetupUI() {
  _newAreaImage->SetSprite(co_await SpriteUtils::GetAreaAvatar(_mapId, _nextArea + 1));
}

Task<> ModalOpenMap::OnClickOk() {
  co_await UIExtension::CloseModal(*this);
  Levels().FocusCameraToArea(_nextArea);
}

Task<> ModalOpenMap::OnClickClose() {
  co_await UIExtension::CloseModal(*this);
  // The fog below the map has the key of no area: it must stay.
  if (_nextArea == NO_AREA) co_return;
  if (_alwaysGlides) {
    Levels().FocusCameraToArea(_nextArea);
  } else {
    Levels().DeactiveFog(_nextArea);
  }
}

}  // namespace magpie

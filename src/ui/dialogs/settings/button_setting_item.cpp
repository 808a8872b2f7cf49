/*
 * Serves both plain buttons and switches in the settings. The toggle form of Initialize wraps its
 * callback in an action that flips and redraws the switch, then hands that to the plain form.
 */
#include "ui/dialogs/settings/button_setting_item.h"

#include "engine/assets/attributes.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr Vec2 KNOB_ON{45, 0};
constexpr Vec2 KNOB_OFF{5, 0};

}  // namespace

void ButtonSettingItem::Initialize(std::function<void(bool)> onClickToggle, bool toggleOn) {
  _toggleOn = toggleOn;
  DrawToggle();
  Initialize([this, onClickToggle = std::move(onClickToggle)] {
    // Flipped before the callback, which thus gets the new state: from off, the knob moves from 5
    // to 45 and the callback receives true.
    _toggleOn = !_toggleOn;
    DrawToggle();
    onClickToggle(_toggleOn);
  });
}

void ButtonSettingItem::Initialize(std::function<void()> onClickAction) {
  UIExtension::AddListener(_button, std::move(onClickAction));
}

void ButtonSettingItem::Configure(const Attributes& attributes) {
  _isHasToggle = attributes.GetBool("hasToggle");
}

void ButtonSettingItem::OnCreated() {
  _button = &GetNode().RequireComponent<Button>();
  if (!_isHasToggle) return;
  _backgroundOn = Find("backgroundOn");
  _rtToggleCircle = Find<RectTransform>("rtToggleCircle");
}

void ButtonSettingItem::DrawToggle() {
  // Without a toggle its parts were never looked up and are null.
  if (!_isHasToggle) return;
  _rtToggleCircle->SetAnchoredPosition(_toggleOn ? KNOB_ON : KNOB_OFF);
  _backgroundOn->SetActive(_toggleOn);
}

}  // namespace magpie

/*
 * Fills the view with a reward's icon, fitted to a fixed box, and its amount.
 */
#include "ui/dialogs/rewards/reward_item_view.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "ui/dialogs/shop/shop_utils.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr Vec2 ICON_BOX{125, 125};

}  // namespace

Task<> RewardItemView::UpdateUI(Resource reward) {
  // The amount is set only after the sprite has arrived. The reward is taken by value, so it lives
  // through the wait.
  UIExtension::FitViewPort(*_imageResource, co_await SpriteUtils::GetResourceSprite(reward), ICON_BOX);
  _textNumber->SetText(ShopUtils::AmountText(reward.resourceNumber));
}

void RewardItemView::OnCreated() {
  _imageResource = Find<Image>("imageResource");
  _textNumber = Find<Text>("textNumber");
}

}  // namespace magpie

/*
 * Lays out a list of rewards in one of two panels. A single reward uses the view that is already
 * in the dialog, while several get one view each, made from the item template under the other
 * panel.
 */
#include "ui/dialogs/rewards/modal_reward.h"

#include "engine/assets/attributes.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets/button.h"
#include "ui/dialogs/rewards/reward_item_view.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalReward::Open(std::vector<Resource> rewards) {
  UIExtension::OpenModal({ConstantUI::MODAL_REWARD}, {std::move(rewards)}).Forget();
}

void ModalReward::Configure(const Attributes& attributes) {
  Modal::Configure(attributes);
  _itemTemplate = attributes.GetAsset<Template>("itemTemplate");
}

void ModalReward::OnCreated() {
  _btnClaim = Find<Button>("btnClaim");
  _rewardPanel = Find("rewardPanel");
  _rewardsPanel = Find("rewardsPanel");
  _rewardItemView = Find<RewardItemView>("rewardItemView");
}

Task<> ModalReward::Initialize(ViewArgs args) {
  ShowRewards(args.GetOr(0, std::vector<Resource>{}));
  UIExtension::AddListener(_btnClaim, [this] { UIExtension::CloseModal(*this).Forget(); });
  return {};
}

void ModalReward::ShowRewards(const std::vector<Resource>& rewards) {
  // An empty list hides both panels, and the loop below then adds nothing.
  _rewardPanel->SetActive(rewards.size() == 1);
  _rewardsPanel->SetActive(rewards.size() > 1);
  if (rewards.size() == 1) {
    // The views fill themselves in the background, so the dialog does not wait for their icons.
    _rewardItemView->UpdateUI(rewards.front()).Forget();
    return;
  }
  for (const Resource& reward : rewards) {
    _rewardItems.push_back(&_itemTemplate->Instantiate(_rewardsPanel).RequireComponent<RewardItemView>());
    _rewardItems.back()->UpdateUI(reward).Forget();
  }
}

}  // namespace magpie

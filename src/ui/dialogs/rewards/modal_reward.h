// Shows what the player has just been given. It grants nothing: the wallet has changed before it opens.
//
// Arguments: the rewards, a std::vector<Resource>; without any the dialog is empty.
// Attributes: itemTemplate, the view of each of several rewards.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/navigation/modal.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class Button;
class RewardItemView;
class Template;

class ModalReward final : public Modal {
public:
  // Like any dialog that a button opens, it is dropped while another comes or goes.
  static void Open(std::vector<Resource> rewards);

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void ShowRewards(const std::vector<Resource>& rewards);

  Button* _btnClaim = nullptr;
  Node* _rewardPanel = nullptr;
  Node* _rewardsPanel = nullptr;
  RewardItemView* _rewardItemView = nullptr;
  std::vector<RewardItemView*> _rewardItems;
  std::shared_ptr<Template> _itemTemplate;
};

}  // namespace magpie

/*
 * Loads an agent's picture, then sets the card's icons and shade from the agent's state.
 */
#include "ui/dialogs/collection/card_item_view.h"

#include "engine/ui/widgets/image.h"
#include "player_state/events/player_event_zereve_data.h"
#include "ui/screens/root/sprite_utils.h"

namespace magpie {

void CardItemView::ShadeByState(Image& picture, int state) {
  picture.GetMaterial().SetFloat("ColorFade", state == AgentState::UNLOCK ? 1 : 0);
}

void CardItemView::OnCreated() {
  _iconOff = Find("iconOff");
  _iconOn = Find("iconOn");
  _iconNoti = Find("iconNoti");
  _iconNew = Find("iconNew");
  _imageAgent = Find<Image>("imageAgent");
}

Task<> CardItemView::Setup(int agentId, int state) {
  _agentId = agentId;
  _imageAgent->SetSprite(co_await SpriteUtils::GetAgentSprite(_agentId));
  // The test relies on LOCK being the lowest AgentState and UNLOCK the highest.
  if (state < AgentState::LOCK || state > AgentState::UNLOCK) co_return;
  _iconOff->SetActive(state != AgentState::UNLOCK);
  _iconOn->SetActive(state == AgentState::UNLOCK);
  _iconNoti->SetActive(false);
  // An agent in the event shows this icon together with the off icon, since it isn't unlocked yet.
  _iconNew->SetActive(state == AgentState::IN_EVENT);
  ShadeByState(*_imageAgent, state);
}

}  // namespace magpie

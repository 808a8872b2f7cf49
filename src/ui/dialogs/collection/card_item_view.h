// The card of one agent: grey until it is unlocked, and marked as new while it can be won.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class Image;

class CardItemView final : public Component {
public:
  // In full colour for an unlocked agent, else grey. Other pictures keep their own shade.
  static void ShadeByState(Image& picture, int state);

  // A state that is no AgentState changes only the picture.
  Task<> Setup(int agentId, int state);

private:
  void OnCreated() override;

  Node* _iconOff = nullptr;
  Node* _iconOn = nullptr;
  Node* _iconNoti = nullptr;
  Node* _iconNew = nullptr;
  Image* _imageAgent = nullptr;
  int _agentId = 0;
};

}  // namespace magpie

// The card of one event: its name, what it is about, the time until it ends, and a play button. The countdown
// stops at zero, and when the card is destroyed.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "foundation/tick/update_time.h"

namespace magpie {

class Button;
class Text;

class HomeEventGroupItem final : public Component, public IUpdateTime {
public:
  void Initialize(int eventLevelType);
  // The level that the player has reached in the event. Throws std::invalid_argument unless the card is an
  // event's.
  int GetLevelId() const;
  Task<> UpdateAtFixedInterval() override;

private:
  void OnCreated() override;
  // Gives the seconds that are left.
  std::int64_t ShowTime();
  void OnClickPlay() const;
  // The card already says all there is to say.
  void OnClickInfo() const {}

  Text* _txtTime = nullptr;
  Text* _txtName = nullptr;
  Text* _txtDes = nullptr;
  Button* _btnPlay = nullptr;
  Button* _btnInfo = nullptr;
  int _eventLevelType = 0;
  DateTime _endTime;
};

}  // namespace magpie

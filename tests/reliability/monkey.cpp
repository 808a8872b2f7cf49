#include "reliability/monkey.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/frame_time.h"
#include "engine/ui/canvas/canvas_state.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/navigation/screen_container.h"
#include "foundation/constants/level_type.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/player.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr int DEEDS_A_MOOD = 25;
// Fingers below this number tap; these and the next stay down from one deed to another.
constexpr int FIRST_STRAY_FINGER = 2;
// Beyond the stray fingers.
constexpr int THUMB = FIRST_STRAY_FINGER + 3;
constexpr int LEVELS_OF_EVERY_TYPE = 5;
constexpr int DAY = 24 * 60 * 60;
constexpr std::array CLOCK_JUMPS{1, 20, 61, 200, 3600, DAY, 8 * DAY, 4000 * DAY};

constexpr std::array<Vec2, 4> ODD_SIZES{{{1, 1}, {300, 2000}, {1920, 1080}, {720, 1600}}};

constexpr std::array PROVOKED_ERRORS{
    // Asking for an advert without one, or too soon after the last.
    "[ADS] Interstitial Ads not Ready",
    "[ADS] Rewarded ads is not ready",
    // Rating the game where there is no store.
    "Error StoreNotFound",
    // Starting a match level.
    "[ToDo] Show modal level begin of the match mode",
    // Tapping a target in a closed area, or before the tutorial allows it.
    " is not selectable",
    // Pressing a booster when nothing is left to find.
    "NOT FOUND OBJECT IN BOUND TO ACTIVE",
    // Asking for more time by advert in the booster dialog, which has no placement for that.
    "boosterType",
    // Pressing a button of the debug panel with nonsense in its field.
    "holds no whole number",
};

std::string Words(Vec2 point) {
  return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

}  // namespace

int Monkey::Play(playtest::Driver& driver, int frames) {
  _driver = &driver;
  _usualSize = Display::Current().Size();
  const int64_t start = FrameTime::Frame();
  while (FrameTime::Frame() - start < frames) Act();
  for (const int finger : std::exchange(_strayFingers, {})) Do(fmt::format("up {}", finger));
  if (std::exchange(_isThumbDown, false)) Do(fmt::format("up {}", THUMB));
  Resize(_usualSize);
  Do("frames 2");
  return static_cast<int>(FrameTime::Frame() - start);
}

bool Monkey::IsProvoked(std::string_view errorLine) {
  return std::ranges::any_of(PROVOKED_ERRORS,
                             [&](const char* words) { return errorLine.find(words) != errorLine.npos; });
}

void Monkey::Act() {
  struct Deed {
    void (Monkey::*act)();
    // By mood.
    std::array<int, 3> weights;
  };
  constexpr std::array<Deed, 13> DEEDS{{
      {&Monkey::Tap, {30, 40, 4}},
      {&Monkey::TapTwice, {15, 4, 1}},
      {&Monkey::TapTwoAtOnce, {15, 4, 1}},
      {&Monkey::TapAnywhere, {10, 3, 1}},
      {&Monkey::Stroke, {6, 8, 1}},
      {&Monkey::MoveStrayFinger, {8, 2, 1}},
      {&Monkey::RestThumb, {4, 3, 3}},
      {&Monkey::Type, {1, 1, 0}},
      {&Monkey::Wait, {4, 20, 2}},
      {&Monkey::PlayWell, {4, 8, 90}},
      {&Monkey::Meddle, {8, 5, 2}},
      {&Monkey::MoveClock, {3, 4, 2}},
      {&Monkey::TakeSideDoor, {2, 4, 0}},
  }};

  if (_dice.OneIn(DEEDS_A_MOOD)) _mood = _dice.Pick(std::array{Mood::Frantic, Mood::Curious, Mood::Keen});
  _state = Snapshot::Take(*_driver);
  if (std::set(_state.dialogs.begin(), _state.dialogs.end()).size() < _state.dialogs.size())
    throw std::runtime_error("A dialog is open twice");
  // It would otherwise spend much of its time before this dialog.
  if (std::ranges::count(_state.dialogs, ConstantUI::MODAL_CONNECTION_WARNING) > 0 && _dice.OneIn(3))
    Do("network on");
  const auto weightOf = [this](const Deed& deed) { return deed.weights.at(static_cast<size_t>(_mood)); };
  int total = 0;
  for (const Deed& deed : DEEDS) total += weightOf(deed);
  int lot = _dice.Between(1, total);
  (this->*std::ranges::find_if(DEEDS, [&](const Deed& deed) { return (lot -= weightOf(deed)) <= 0; })->act)();
}

void Monkey::Do(const std::string& command) {
  Log::Info(fmt::format("[MONKEY] {}: {}", FrameTime::Frame(), command));
  const std::string answer = RunCommand(*_driver, command);
  if (answer != "{}") throw std::runtime_error(command + ": " + answer);
}

std::string Monkey::AnyPoint() {
  const Vec2 size = Display::Current().Size();
  const int x = _dice.Between(0, static_cast<int>(size.x));
  return Words({x, _dice.Between(0, static_cast<int>(size.y))});
}

// A button or a target, where there is one.
std::string Monkey::AimedPoint() {
  std::vector<Snapshot::Target> targets = _state.targets;
  std::erase_if(targets, [](const Snapshot::Target& target) { return !target.clear; });
  if (!targets.empty() && (_state.buttons.empty() || _dice.OneIn(2))) return Words(_dice.Pick(targets).point);
  return _state.buttons.empty() ? AnyPoint() : Words(ChooseButton().point);
}

// The less pressed of two, so that a list's many rows do not crowd out the rest.
const Monkey::Snapshot::Button& Monkey::ChooseButton() {
  const auto any = [this] {
    return &_state.buttons[_dice.Between(0, static_cast<int>(_state.buttons.size()) - 1)];
  };
  const Snapshot::Button* button = any();
  const Snapshot::Button* other = any();
  if (_visits[NameOf(*other)] < _visits[NameOf(*button)]) button = other;
  Log::Info("[MONKEY] aims at " + NameOf(*button));
  ++_visits[NameOf(*button)];
  return *button;
}

std::string Monkey::NameOf(const Snapshot::Button& button) const {
  if (_state.advert) return *_state.advert + "/" + button.name;
  return (_state.dialogs.empty() ? _state.screen.value_or("") : _state.dialogs.back()) + "/" + button.name;
}

// A finger a point; they lift in the same frame, or one after the other.
void Monkey::Press(const std::vector<std::string>& points) {
  for (int finger = 0; const std::string& point : points) Do(fmt::format("down {} {}", finger++, point));
  Do(fmt::format("frames {}", _dice.Between(1, 4)));
  for (size_t finger = 0; finger < points.size(); ++finger) {
    Do(fmt::format("up {}", finger));
    if (finger + 1 == points.size() || _dice.OneIn(3)) Do("frames 1");
  }
}

void Monkey::Tap() {
  Press({AimedPoint()});
  if (_mood != Mood::Frantic) Do(fmt::format("frames {}", _dice.Between(0, 30)));
}

void Monkey::TapTwice() {
  const std::string point = AimedPoint();
  Press({point});
  Do(fmt::format("frames {}", _dice.Between(0, 12)));
  Press({point});
}

void Monkey::TapTwoAtOnce() {
  Press({AimedPoint(), AimedPoint()});
}

void Monkey::TapAnywhere() {
  Press({AnyPoint()});
}

void Monkey::Stroke() {
  const std::string from = _dice.OneIn(3) ? AimedPoint() : AnyPoint();
  const std::string to = AnyPoint();
  const int distance = _dice.Between(0, 900);
  switch (_dice.Between(0, 3)) {
    case 0:
      return Do(fmt::format("drag {} {}", from, to));
    case 1:
      return Do(fmt::format("pinch {} {} {}", from, distance, _dice.Between(0, 900)));
    case 2:
      return Do(fmt::format("wheel {} {}", from, _dice.Between(-9, 9)));
    default:
      // A flick, which leaves the camera or the list coasting.
      for (const std::string& step : {"down 0 " + from, "move 0 " + to, std::string("up 0")}) {
        Do(step);
        Do("frames 1");
      }
  }
}

void Monkey::MoveStrayFinger() {
  const int finger = _strayFingers.empty() || _dice.OneIn(4) ? FIRST_STRAY_FINGER + _dice.Between(0, 2)
                                                             : _dice.Pick(_strayFingers);
  if (_strayFingers.insert(finger).second) {
    Do(fmt::format("down {} {}", finger, AimedPoint()));
  } else if (_dice.OneIn(4)) {
    Do(fmt::format("move {} {}", finger, AnyPoint()));
  } else {
    _strayFingers.erase(finger);
    Do(fmt::format("up {}", finger));
  }
}

// Down on the title or on the list of targets, and up again the next time, with other deeds in between.
void Monkey::RestThumb() {
  if (std::exchange(_isThumbDown, false)) return Do(fmt::format("up {}", THUMB));
  if (_state.screen != ConstantUI::SCREEN_GAME_PLAY) return;
  std::vector<Vec2> rests;
  for (const Snapshot::Button& button : _state.buttons) {
    if (button.name == "btnSelect") rests.push_back(button.point);
  }
  const Node* title = UIExtension::Screens().Top()->GetNode().Find("title");
  if (const RectTransform* rect = title ? RectTransform::OfOrNull(*title) : nullptr) {
    const Vec2 middle =
        CanvasState::Of(*title, CanvasState::Purpose::HitTest).toScreen.Point(rect->LocalRect().Center());
    if (EventSystem::IsOverInterface(middle)) rests.push_back(playtest::FlipY(middle));
  }
  if (rests.empty()) return;
  _isThumbDown = true;
  ++_visits["thumb on the interface"];
  Do(fmt::format("down {} {}", THUMB, Words(_dice.Pick(rests))));
}

void Monkey::Type() {
  Do(fmt::format("type {}", _dice.Pick(std::array{"1", "2", "-1", "99999999999", "ก€\xff"})));
}

// Now and then long enough for an advert's reward or the end of the compass.
void Monkey::Wait() {
  const bool isLong = _dice.OneIn(_state.advert ? 2 : 20);
  Do(fmt::format("frames {}", isLong ? _dice.Between(300, 400) : _dice.Between(1, 60)));
}

void Monkey::PlayWell() {
  if (_state.screen != ConstantUI::SCREEN_GAME_PLAY && _dice.OneIn(4)) return TakeSideDoor();
  if (_state.screen != ConstantUI::SCREEN_GAME_PLAY || !_state.dialogs.empty()) return Tap();
  if (_state.level->state == "PAUSE" && _dice.OneIn(3)) {
    Do("focus on");
    Do("pause off");
  }
  // Time runs out, or nearly, in the middle of good play.
  if (_dice.OneIn(15)) Do(fmt::format("clock {}", _dice.Between(10, 120)));
  ++_visits[fmt::format("level type {}", _state.level->type)];
  Log::Info(fmt::format("[MONKEY] {}: plays well", _state.frame));
  playtest::Player(*_driver).Act();
}

// The device is more often well than not.
void Monkey::Meddle() {
  constexpr std::array TROUBLES{"focus off", "pause on", "network off", "ads empty", "ads fail"};
  constexpr std::array CURES{"focus on", "pause off", "network on", "ads ready"};
  if (_dice.OneIn(10)) return Resize(_dice.OneIn(3) ? _dice.Pick(ODD_SIZES) : _usualSize);
  if (_dice.OneIn(3)) return Do(_dice.Pick(TROUBLES));
  for (const char* cure : CURES) {
    if (!_dice.OneIn(3)) Do(cure);
  }
}

void Monkey::Resize(Vec2 size) {
  Log::Info("[MONKEY] makes the window " + Words(size));
  Display::Current().SetSize(size);
}

void Monkey::MoveClock() {
  const std::int64_t jump = _dice.Pick(CLOCK_JUMPS);
  const std::int64_t seconds = _dice.OneIn(4) ? -_clockError : (_dice.OneIn(3) ? -jump : jump);
  _clockError += seconds;
  Do(fmt::format("clock {}", seconds));
}

// The dialogs and levels to which no button leads, from where a button might.
void Monkey::TakeSideDoor() {
  if (!_state.dialogs.empty() || !_state.overlays.empty() || _state.advert || _state.buttons.empty()) return;
  const int level = _dice.Between(1, LEVELS_OF_EVERY_TYPE);
  if (_state.screen == ConstantUI::SCREEN_GAME_PLAY) {
    Do("open modal_pause");
  } else if (!_dice.OneIn(4)) {
    Do(fmt::format("play {} {}", _dice.Between(LevelType::CLASSIC, LevelType::CHALLENGE_GEMSTONE), level));
  } else if (_dice.OneIn(2)) {
    Do(fmt::format("open modal_story_mode {0} {0}", level));
  } else {
    Do(fmt::format("open {}", _dice.Pick(std::array{"modal_collection", "modal_event_pack", "modal_cheat"})));
  }
}

}  // namespace magpie

/*
 * Plays in a loop of looking and acting: Act takes a fresh snapshot, does one thing and lets
 * frames run. Whatever covers the level goes first, so adverts come before dialogs, dialogs before
 * the tutorial, and that before the targets. PlayUntil repeats Act until its condition holds, and
 * Find and Win merely supply conditions. The one thing remembered between acts is the last target
 * tapped.
 */
#include "playtest/player.h"

#include <array>
#include <stdexcept>
#include <tuple>

#include "foundation/constants/level_type.h"
#include "foundation/utils/level_extension.h"
#include "playtest/driver.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie::playtest {
namespace {

constexpr int WAIT_FRAMES = 10;
constexpr int PATIENCE_FRAMES = 60 * 60;
// Lets the camera spring back from an edge.
constexpr int SETTLE_FRAMES = 20;
// Lets the next step of the tutorial begin; a player who hurries on before that can skip the last.
constexpr int TUTORIAL_FRAMES = 45;
constexpr int MOST_DRAGS = 14;
constexpr int DRAGS_BEFORE_ZOOM = 10;
// Shares of the view: a spot that no part of the interface covers, and how far one drag goes from it.
constexpr Vec2 FREE_SPOT{0.5f, 0.45f};
// From the free spot this stays inside the view: x ends between 0.05 and 0.95 of it, y between
// 0.05 and 0.85.
constexpr Vec2 LONGEST_DRAG{0.45f, 0.4f};

struct Answer {
  std::string_view dialog;
  std::string_view button;
};
// A dialog that is not listed, such as MODAL_WIN, is left standing while the player waits.
constexpr std::array<Answer, 4> ANSWERS{{{ConstantUI::MODAL_OPEN_MAP, "btnOk"},
                                         {ConstantUI::MODAL_ZEREVE_AREA, "btnOk"},
                                         {ConstantUI::MODAL_LEVEL_BEGIN, "buttonStart"},
                                         {ConstantUI::MODAL_RATING, "buttonLater"}}};

Vec2 FreeSpot() {
  const Rect view = Display::Current().Viewport();
  return view.min + view.Size() * FREE_SPOT;
}

const Snapshot::Target* FindTarget(const Snapshot& state, int idOnMap) {
  const auto found = std::ranges::find(state.targets, idOnMap, &Snapshot::Target::idOnMap);
  return found == state.targets.end() ? nullptr : &*found;
}

// Integer division, so a whole interval of ids shares a kind: with an interval of n, the ids from
// 2n to 3n - 1 are of kind 2.
int KindOf(int idOnMap) {
  return idOnMap / LevelExtension::OBJECT_ID_ON_MAP_INTERVAL;
}

bool IsPlaying(const Snapshot& state) {
  return state.level && state.level->state == "PLAY";
}

}  // namespace

void Player::Act() {
  const Snapshot state = Snapshot::Take(_driver);
  bool hasActed = false;
  if (state.advert) {
    hasActed = Press(state, "advertClose");
  } else if (!state.dialogs.empty()) {
    const auto* answer = std::ranges::find(ANSWERS, state.dialogs.back(), &Answer::dialog);
    hasActed = answer != ANSWERS.end() && Press(state, answer->button);
  } else if (std::ranges::count(state.overlays, ConstantUI::ACTIVITY_TUTORIAL) > 0) {
    hasActed = FollowTutorial(state);
  } else if (IsPlaying(state)) {
    hasActed = TapNextTarget(state);
  }
  // Frames must pass even when there is nothing to do; otherwise the game could not move on, and
  // PlayUntil, which measures its patience in frames, would loop forever.
  if (!hasActed) _driver.RunFrames(WAIT_FRAMES);
}

void Player::PlayUntil(const std::function<bool(const Snapshot&)>& condition) {
  size_t targets = 0;
  int64_t lastChange = Snapshot::Take(_driver).frame;
  while (true) {
    const Snapshot state = Snapshot::Take(_driver);
    if (condition(state)) return;
    // The exchange stores the new count and gives back the old one. A change in either direction
    // restarts the patience, as when a level loads and its targets appear.
    if (std::exchange(targets, state.targets.size()) != state.targets.size()) lastChange = state.frame;
    if (state.frame - lastChange > PATIENCE_FRAMES) throw std::runtime_error("The player is stuck");
    Act();
  }
}

void Player::Find(int count) {
  // Makes sure that there is a level to read the count from. With 30 remaining and a count of 5,
  // the goal is 25.
  PlayUntil(IsPlaying);
  const int goal = Snapshot::Take(_driver).level->remaining - count;
  PlayUntil([goal](const Snapshot& state) { return state.level->remaining <= goal; });
}

void Player::Win() {
  PlayUntil([](const Snapshot& state) {
    return !state.dialogs.empty() && (state.dialogs.back() == ConstantUI::MODAL_WIN ||
                                      state.dialogs.back() == ConstantUI::MODAL_DAILY_WIN);
  });
}

std::optional<Vec2> Player::BringIntoView(int idOnMap) {
  const Vec2 reach = Display::Current().Viewport().Size() * LONGEST_DRAG;
  for (int drags = 0; drags <= MOST_DRAGS; ++drags) {
    // Taken anew on each round, since the drag before has moved the target on screen.
    const Snapshot state = Snapshot::Take(_driver);
    const Snapshot::Target* target = FindTarget(state, idOnMap);
    if (!target) return std::nullopt;
    if (target->clear) return target->point;
    // Something covers the map, so drags would not reach it; the next Act deals with that first.
    if (!state.dialogs.empty() || state.advert) return std::nullopt;
    // From afar, the edge of the map stays under the interface however one drags.
    if (drags == DRAGS_BEFORE_ZOOM) _driver.Pinch(FreeSpot(), reach.x / 2, reach.x);
    // The map follows the finger, so the drag goes from the target towards the free spot, limited
    // on each axis. In a view 1080 wide the reach is 486: a target 1000 to the right takes drags
    // of 486, 486 and 28 if the map keeps pace with the finger.
    _driver.Drag(FreeSpot(), FreeSpot() + Min(Max(FreeSpot() - target->point, -reach), reach));
    _driver.RunFrames(SETTLE_FRAMES);
  }
  return std::nullopt;
}

bool Player::Press(const Snapshot& state, std::string_view button) {
  const auto found = std::ranges::find(state.buttons, button, &Snapshot::Button::name);
  // Returns without running a frame, so that the caller can try something else on the same
  // snapshot.
  if (found == state.buttons.end()) return false;
  _driver.Tap(found->point);
  _driver.RunFrames(WAIT_FRAMES);
  return true;
}

bool Player::FollowTutorial(const Snapshot& state) {
  if (Press(state, "btnHint")) return true;
  // The first step has the camera on its target; the next two end with a tap anywhere.
  const Vec2 middle = Display::Current().Viewport().Center();
  const auto shown = std::ranges::min_element(
      state.targets, {}, [&](const Snapshot::Target& target) { return Distance(target.point, middle); });
  // A clear target that is not yet selectable falls through both branches: no tap, just the wait
  // below.
  if (shown == state.targets.end() || !shown->clear) {
    _driver.Tap(middle);
  } else if (shown->selectable) {
    _driver.Tap(shown->point);
  }
  _driver.RunFrames(TUTORIAL_FRAMES);
  return true;
}

bool Player::TapNextTarget(const Snapshot& state) {
  // Once a pair is collected, the last target is gone from the snapshot, and the next tap is free
  // to start another kind.
  const bool needsPartner = state.level->type == LevelType::MATCH && FindTarget(state, _lastTapped);
  const auto effort = [&](const Snapshot::Target& target) {
    const bool isWanted =
        !needsPartner || (target.idOnMap != _lastTapped && KindOf(target.idOnMap) == KindOf(_lastTapped));
    // Tuples compare from the left and false sorts before true, so the smallest is selectable
    // first, then of the wanted kind, then clear, then near. A hidden partner thus beats a clear
    // target of another kind.
    return std::tuple(!target.selectable, !isWanted, !target.clear, Distance(target.point, FreeSpot()));
  };
  const auto next = std::ranges::min_element(state.targets, {}, effort);
  // Selectable ones sort first, so if the best is not selectable, none is.
  if (next == state.targets.end() || !next->selectable) return false;

  const std::optional<Vec2> point = next->clear ? next->point : BringIntoView(next->idOnMap);
  // Leaves _lastTapped alone, so a half-made pair is still looked for next time.
  if (!point) return false;
  _lastTapped = next->idOnMap;
  _driver.Tap(*point);
  _driver.RunFrames(WAIT_FRAMES);
  return true;
}

}  // namespace magpie::playtest

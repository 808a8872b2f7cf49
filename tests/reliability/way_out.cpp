/*
 * Gets the game moving the way a player would: look at a Snapshot, choose one action, let frames
 * pass, look again. ReachHome and PlayOn are such loops, and both hand adverts and dialogs to
 * ClearTheWay before they deal with the screen beneath. Neither assumes that a press worked; the
 * next snapshot tells, and PATIENCE_FRAMES turns endless trying into an exception. Once its finds
 * are made, PlayOn ends in CheckLevel, which compares two moments of the level.
 */
#include "reliability/way_out.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "gameplay/boosters/base_booster.h"
#include "gameplay/bounds/fog.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "platform/local/local_adverts.h"
#include "playtest/driver.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {
namespace {

using playtest::Snapshot;
using Names = std::initializer_list<std::string_view>;

// Run after every PressFirstOf, tap or no tap, so that a screen in transition moves on and the
// frame count nears the patience limit.
constexpr int WAIT_FRAMES = 10;
// Longer than the find booster's glide, during which it is at work without a highlight.
constexpr int GLIDE_FRAMES = 120;
// One below the map, and one on each area but the first.
constexpr int STORY_FOGS = 4;
constexpr int TAB_FRAMES = 30;
constexpr float NOTCHES_TO_THE_TOP = 50;
// 5400 frames, which is 90 seconds at sixty frames a second. ReachHome counts them from its start,
// PlayOn from the latest find.
constexpr int PATIENCE_FRAMES = 90 * 60;

// What leads out of a dialog or an advert, the likeliest first.
const Names EXITS{"advertClose",    "buttonTryAgain", "buttonYes",     "btnContinue", "btnOk",
                  "buttonStart",    "buttonLater",    "buttonGreat",   "btnClaim",    "btnConfirm",
                  "buttonContinue", "buttonOrigin",   "buttonMissOut", "btnClose",    "buttonClose"};
// A folded display hides its home button.
const Names HOME{"btnHome", "btnCollapse"};
// The home tab shows its maps, a map its play button.
const Names PLAY{"btnPlay", "btnSelect"};
const Names LEVEL_ENDS{ConstantUI::MODAL_WIN, ConstantUI::MODAL_DAILY_WIN, ConstantUI::MODAL_TIME_UP,
                       ConstantUI::MODAL_BONUS_TIME};

bool IsAtHome(const Snapshot& state) {
  // The screen's name alone is not enough: while a level loads, or before any button is there to
  // press, home does not count as reached.
  return state.screen == ConstantUI::SCREEN_HOME_MENU && state.dialogs.empty() && state.overlays.empty() &&
         !state.advert && !state.buttons.empty() && !SingleBehaviour::Of<LevelManager>().IsLoading();
}

bool IsTaught(const Snapshot& state) {
  return state.screen == ConstantUI::SCREEN_GAME_PLAY &&
         SingleBehaviour::Of<LevelManager>().IsTutorialShowing();
}

// Empty while the display is folded.
std::string ShownTime(const Snapshot& state) {
  // A colon at index 2 marks a time: "04:59" matches, "4:59" and "Time: 5" do not.
  const auto time = std::ranges::find_if(
      state.texts, [](const Snapshot::Text& shown) { return shown.text.find(':') == 2; });
  return time == state.texts.end() ? "" : time->text;
}

bool HasOverlay(const Snapshot& state, std::string_view key) {
  return std::ranges::count(state.overlays, key) > 0;
}

}  // namespace

WayOut::WayOut(playtest::Driver& driver) : _driver(driver), _player(driver) {
  driver.GetDevice().isOnline = true;
  driver.GetAdverts().SetSupply(LocalAdverts::Supply::Ready);
  Display::Current().SetFocused(true);
  Display::Current().SetPaused(false);
}

void WayOut::ReachHome() {
  const int64_t start = Snapshot::Take(_driver).frame;
  for (Snapshot state; !IsAtHome(state = Snapshot::Take(_driver));) {
    if (state.frame - start > PATIENCE_FRAMES) throw std::runtime_error("The player cannot reach home");
    if (ClearTheWay(state)) continue;
    if (IsTaught(state)) {
      _player.Act();
    } else {
      // With a folded display this can take two passes, btnCollapse on the first and btnHome on
      // the next.
      PressFirstOf(state, HOME);
    }
  }
}

void WayOut::PlayOn(int mostFinds) {
  int64_t lastFind = Snapshot::Take(_driver).frame;
  size_t targets = 0;
  while (true) {
    const Snapshot state = Snapshot::Take(_driver);
    // A find is a drop in the number of targets since the last pass: 12 to 11 counts, and 12 to 9
    // counts once too. As the count starts from zero, the first pass cannot be a find.
    if (std::exchange(targets, state.targets.size()) > state.targets.size()) {
      lastFind = state.frame;
      if (--mostFinds <= 0) return CheckLevel();
    }
    // Must come before ClearTheWay, which would press a button of the end dialog and let the loop
    // play on.
    if (!state.dialogs.empty() && std::ranges::count(LEVEL_ENDS, state.dialogs.back()) > 0) return;
    if (state.frame - lastFind > PATIENCE_FRAMES) throw std::runtime_error("The player cannot play on");
    if (ClearTheWay(state)) continue;
    // Home may show another tab or a scrolled list, so the home tab is pressed and the list
    // wheeled up first. That can move the buttons, hence the fresh snapshot for PLAY.
    if (IsAtHome(state)) {
      PressFirstOf(state, HOME);
      _driver.RunFrames(TAB_FRAMES);
      _driver.Wheel(Display::Current().Viewport().Center(), NOTCHES_TO_THE_TOP);
      _driver.RunFrames(TAB_FRAMES);
      PressFirstOf(Snapshot::Take(_driver), PLAY);
    } else {
      _player.Act();
    }
  }
}

bool WayOut::ClearTheWay(const Snapshot& state) {
  if (!state.advert && state.dialogs.empty()) return false;
  PressFirstOf(state, EXITS);
  // True even when no exit was found: the dialog may still be coming in, and the wait in
  // PressFirstOf gives it time.
  return true;
}

void WayOut::PressFirstOf(const Snapshot& state, std::span<const std::string_view> buttons) {
  // Walks the wanted names in their own order, not the screen's: with btnClose and btnOk both in
  // view, EXITS leads to btnOk.
  const auto first = std::ranges::find_first_of(buttons, state.buttons, {}, {}, &Snapshot::Button::name);
  if (first != buttons.end())
    _driver.Tap(std::ranges::find(state.buttons, *first, &Snapshot::Button::name)->point);
  _driver.RunFrames(WAIT_FRAMES);
}

void WayOut::CheckLevel() const {
  const auto isUndisturbed = [](const Snapshot& state) {
    return state.level->state == "PLAY" && state.level->remaining > 0 && state.dialogs.empty() &&
           !state.advert;
  };
  const Snapshot before = Snapshot::Take(_driver);
  _driver.RunFrames(GLIDE_FRAMES);
  const Snapshot after = Snapshot::Take(_driver);
  // A level that was out of play, finished or covered at either moment proves nothing, so it
  // passes unjudged.
  if (!isUndisturbed(before) || !isUndisturbed(after)) return;

  // A block is justified by a booster's overlay or by a hinted object not yet collected.
  // GLIDE_FRAMES have passed by now, so a glide under way at the first look is over.
  const Handle<LevelObject> hinted = BaseBooster::FindingObject();
  const bool isAtWork = HasOverlay(after, ConstantUI::ACTIVITY_BOOSTER) || (hinted && !hinted->IsCollected());
  if (BaseBooster::IsBlocked() && !isAtWork)
    throw std::runtime_error("The boosters are blocked, though none is at work");

  // The dialog that lifts a fog waits for a booster's overlay to go.
  const LevelManager& level = SingleBehaviour::Of<LevelManager>();
  const auto fogs =
      std::ranges::count_if(level.GetNode().GetComponentsInChildren<Fog>(), &Fog::IsActiveAndEnabled);
  // With AreaId 1 three fogs must stand, with AreaId 3 one.
  if (level.LvlType == LevelType::CLASSIC && before.overlays.empty() && after.overlays.empty() &&
      fogs != STORY_FOGS - level.AreaId)
    throw std::runtime_error(fmt::format("{} fogs stand, though area {} is open", fogs, level.AreaId));

  const bool isTimed =
      after.level->type == LevelType::BONUS_COIN || LevelType::IsChallenge(after.level->type);
  // A folded display gives an empty time, which says nothing about the clock.
  if (isTimed && !ShownTime(after).empty() && ShownTime(after) == ShownTime(before))
    throw std::runtime_error("The countdown stands still");
}

}  // namespace magpie

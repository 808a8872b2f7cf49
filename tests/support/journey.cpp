/*
 * Runs the game through the playtest driver, with one set of options for the first start and for
 * later ones. Questions about buttons, dialogs and texts take a fresh snapshot of the state. The
 * waits ask such a question, run one frame and ask again, until the answer is yes or patience
 * ends.
 */
#include "support/journey.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/frame_time.h"
#include "playtest/commands.h"
#include "playtest/reports.h"

namespace magpie {

void Journey::SetUp() {
  setenv("LC_ALL", "en_US.UTF-8", 1);
  options.dataFolder = dataFolder.Path();
  options.log = [this](LogLevel level, std::string_view line) { log.Add(level, line); };
  game.emplace(options);
}

void Journey::TearDown() {
  // Comes before HasFailure, so that a stray error also gets the log printed.
  EXPECT_EQ(log.Errors(), std::vector<std::string>());
  if (HasFailure()) {
    // There is no game when its start threw, and State would then read an empty optional.
    if (game) log.Add(LogLevel::Info, ToJson(State()));
    log.Print();
  }
}

void Journey::Restart() {
  // Must be read before emplace, which destroys the old driver.
  options.clock = game->GetClock();
  game.emplace(options);
}

void Journey::Reinstall() {
  // The old game has to end before its folder goes, or it could still write there.
  game.reset();
  std::filesystem::remove_all(dataFolder.Path());
  options.clock = VirtualClock();
  game.emplace(options);
}

bool Journey::HasButton(std::string_view name) {
  return FindButton(name, 0).has_value();
}

bool Journey::HasDialog(std::string_view key) {
  return std::ranges::count(State().dialogs, key) > 0;
}

bool Journey::HasText(std::string_view words) {
  // A plain search: case counts, and empty words match as soon as any text is shown.
  return std::ranges::any_of(
      State().texts, [&](const Snapshot::Text& shown) { return shown.text.find(words) != words.npos; });
}

void Journey::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * FrameTime::FRAMES_PER_SECOND)));
}

void Journey::RunUntil(const std::function<bool()>& condition, int patienceFrames) {
  Await("a condition", condition, patienceFrames);
}

void Journey::WaitForScreen(std::string_view key) {
  Await(fmt::format("the screen {}", key), [&] { return State().screen == key; });
}

void Journey::WaitForDialog(std::string_view key) {
  Await(fmt::format("the dialog {}", key), [&] { return HasDialog(key); });
}

void Journey::PressButton(std::string_view name, int index) {
  std::optional<Vec2> point;
  // Keeps the point from the very look that ended the wait, so the tap goes where the button is in
  // the current frame.
  Await(fmt::format("the button {}", name), [&] { return (point = FindButton(name, index)).has_value(); });
  game->Tap(*point);
}

std::string Journey::Do(std::string_view command) {
  std::string answer = RunCommand(*game, command);
  // Recognises an error by the exact start of the answer, so an error reply must have that key
  // first and no spaces around it.
  if (answer.starts_with(R"({"error":)")) throw std::runtime_error(fmt::format("{}: {}", command, answer));
  return answer;
}

std::optional<Vec2> Journey::FindButton(std::string_view name, int index) {
  for (const Snapshot::Button& button : State().buttons) {
    // The short circuit makes the index count down on namesakes alone: with index 1 and the
    // buttons A, B, A, a search for A gives the third button.
    if (button.name == name && index-- == 0) return button.point;
  }
  return std::nullopt;
}

void Journey::Await(const std::string& what, const std::function<bool()>& condition, int patienceFrames) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == patienceFrames) throw std::runtime_error("Waited in vain for " + what);
    RunFrames(1);
  }
}

}  // namespace magpie

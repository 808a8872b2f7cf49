/*
 * Turns a line of text into one action and one line of JSON. RunCommand takes the first word as
 * the name and offers it to three readers in turn. A reader gives back a closure that holds the
 * parsed arguments, or nullptr, with no word taken, for a name that it does not know. What is
 * thrown while parsing or running becomes the error answer.
 */
#include "playtest/commands.h"

#include <functional>

#include <fmt/format.h>

#include "platform/local/local_adverts.h"
#include "playtest/arguments.h"
#include "playtest/driver.h"
#include "playtest/game_hooks.h"
#include "playtest/reports.h"

namespace magpie::playtest {
namespace {

// A command is read whole before it runs, so that a bad one does nothing.
using Action = std::function<void()>;

Action ReadInput(std::string_view name, Arguments& words, Driver& driver) {
  // Init captures are evaluated when the lambda is made, not when it is called, so a malformed
  // number throws here, before the driver is touched.
  if (name == "down")
    return [&, finger = words.Number<int>(), at = words.Point()] { driver.Down(finger, at); };
  if (name == "move")
    return [&, finger = words.Number<int>(), at = words.Point()] { driver.Move(finger, at); };
  if (name == "up") return [&, finger = words.Number<int>()] { driver.Up(finger); };
  if (name == "tap") return [&, at = words.Point()] { driver.Tap(at); };
  if (name == "drag") return [&, from = words.Point(), to = words.Point()] { driver.Drag(from, to); };
  if (name == "pinch") {
    return
        [&, at = words.Point(), from = words.Pixels(), to = words.Pixels()] { driver.Pinch(at, from, to); };
  }
  if (name == "wheel")
    return [&, at = words.Point(), notches = words.Number<int>()] { driver.Wheel(at, notches); };
  // The text is a view into the command line; it holds because RunCommand runs the action before
  // it returns.
  if (name == "type") return [&, text = words.Rest()] { driver.Type(text); };
  return nullptr;
}

LocalAdverts::Supply ReadSupply(Arguments& words) {
  using enum LocalAdverts::Supply;
  return words.Choice<LocalAdverts::Supply>({{"ready", Ready}, {"empty", Empty}, {"fail", Fail}});
}

Action ReadDevice(std::string_view name, Arguments& words, Driver& driver) {
  if (name == "frames") {
    const int frames = words.Number<int>();
    // RunFrames would pass over a negative count without a step, and the command would be answered
    // as a success.
    if (frames < 0) throw std::invalid_argument("Frames only run forwards");
    return [&, frames] { driver.RunFrames(frames); };
  }
  if (name == "clock") {
    return [&, time = std::chrono::duration<double>(words.Number<double>())] {
      driver.GetClock().Advance(time);
    };
  }
  if (name == "network") return [&, isOn = words.Switch()] { driver.GetDevice().isOnline = isOn; };
  if (name == "focus") return [isOn = words.Switch()] { Display::Current().SetFocused(isOn); };
  if (name == "pause") return [isOn = words.Switch()] { Display::Current().SetPaused(isOn); };
  if (name == "ads") return [&, supply = ReadSupply(words)] { driver.GetAdverts().SetSupply(supply); };
  if (name == "render") return [&, isOn = words.Switch()] { driver.SetRendering(isOn); };
  if (name == "shot") return [&, file = words.Rest()] { driver.SaveScreenshot(file); };
  return nullptr;
}

Action ReadGame(std::string_view name, Arguments& words) {
  if (name == "play") return [type = words.Number<int>(), id = words.Number<int>()] { PlayLevel(type, id); };
  if (name == "open") {
    const std::string key(words.Word());
    std::vector<int> arguments;
    while (!words.IsEmpty()) arguments.push_back(words.Number<int>());
    return [key, arguments] { OpenDialog(key, arguments); };
  }
  return nullptr;
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) try {
  Arguments words(line);
  const std::string_view name = words.Word();
  if (name == "state" || name == "perf") {
    // Checked first because taking the perf report also empties the meter: a mistyped "perf x"
    // must not cost the figures gathered so far.
    words.RequireEnd();
    return name == "state" ? ToJson(Snapshot::Take(driver)) : ToJson(driver.TakePerfReport());
  }

  Action action = ReadInput(name, words, driver);
  if (!action) action = ReadDevice(name, words, driver);
  if (!action) action = ReadGame(name, words);
  if (!action) throw std::invalid_argument(fmt::format("Unknown command \"{}\"", name));
  // Has to stand between parsing and running: "tap 10 20 30" parses as a tap at 10, 20, and the
  // leftover 30 stops it here before a finger goes down.
  words.RequireEnd();
  action();
  return "{}";
} catch (const std::exception& error) {
  return ErrorJson(error.what());
}

}  // namespace magpie::playtest

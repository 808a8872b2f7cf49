/*
 * Starts one part of SDL in a constructor, stops it in the destructor, and turns SDL's errors into
 * exceptions. A Kind is the index of its row in SUBSYSTEMS, which holds the flag and the
 * complaint.
 */
#include "platform/sdl/sdl_subsystem.h"

#include <array>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

namespace magpie {
namespace {

struct Subsystem {
  Uint32 flag;
  std::string_view complaint;
};

// In the order of SdlSubsystem::Kind.
constexpr std::array<Subsystem, 4> SUBSYSTEMS{{
    {SDL_INIT_EVENTS, "Cannot receive events"},
    {SDL_INIT_VIDEO, "Cannot open the display"},
    {SDL_INIT_AUDIO, "Cannot start audio"},
    {SDL_INIT_HAPTIC, "Cannot start vibration"},
}};

const Subsystem& SubsystemOf(SdlSubsystem::Kind kind) {
  return SUBSYSTEMS[static_cast<std::size_t>(kind)];
}

}  // namespace

void ThrowSdlError(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SdlSubsystem::SdlSubsystem(Kind kind) : _kind(kind) {
  if (SDL_InitSubSystem(SubsystemOf(kind).flag) != 0) {
    ThrowSdlError(SubsystemOf(kind).complaint);
  }
}

SdlSubsystem::~SdlSubsystem() {
  // SDL counts the starts of each part, so one that another SdlSubsystem still holds keeps
  // running.
  SDL_QuitSubSystem(SubsystemOf(_kind).flag);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
    SDL_Quit();
  }
}

}  // namespace magpie

// The asset keys of the music and the sounds.
#pragma once

namespace magpie {

struct ConstantAudio {
  static constexpr const char* MUSIC_HOME = "music_game_play";
  static constexpr const char* MUSIC_GAME_PLAY = "music_game_play";
  static constexpr const char* SFX_POPUP = "sfx_popup";
  static constexpr const char* SFX_BUTTON = "sfx_button";
  static constexpr const char* SFX_CLICK = "sfx_click";
};

}  // namespace magpie

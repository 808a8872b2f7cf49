/*
 * Checks which clips and vibrations come out as settings and requests change. Clips load over some
 * frames, so a test can make several requests before Audible runs those frames and reads what is
 * heard. Vibrations are recorded without such a wait.
 */
#include "foundation/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public GameFixture {
protected:
  static AudioManager& Audio() { return SingleBehaviour::Of<AudioManager>(); }
  static PlayerSettingData& Settings() { return Singleton::Of<DataManager>().Setting; }

  // Lets the clips load first.
  std::vector<std::string> Audible() {
    RunFrames(3);
    std::vector<std::string> names;
    for (const auto& voice : audio.played) {
      if (voice.IsAudible()) names.push_back(voice.clip->Name() + (voice.loops ? " looped" : ""));
    }
    return names;
  }
};

TEST_F(AudioManagerTest, RemembersTheTrackWhileMusicIsOff) {
  Settings().TurnOnMusic(false);
  // Nothing plays, but the track is kept for when music is turned on.
  Audio().PlayMusic(ConstantAudio::MUSIC_HOME);
  EXPECT_THAT(Audible(), ElementsAre());

  // Off again before the clip has loaded.
  Settings().TurnOnMusic(true);
  Audio().ActiveMusic(true);
  Audio().ActiveMusic(false);
  EXPECT_THAT(Audible(), ElementsAre());

  // No track is asked for again; this brings back the one from before.
  Audio().ActiveMusic(true);
  EXPECT_THAT(Audible(), ElementsAre("music_game_play looped"));
}

TEST_F(AudioManagerTest, TheLastSoundAskedForIsTheOneThatPlays) {
  Audio().PlaySound(ConstantAudio::SFX_BUTTON);
  EXPECT_THAT(Audible(), ElementsAre("sfx_button"));
  // Both requests come before any frame, so just the later clip is heard, and only once although
  // it has played before.
  Audio().PlaySound(ConstantAudio::SFX_POPUP);
  Audio().PlaySound(ConstantAudio::SFX_BUTTON);
  EXPECT_THAT(Audible(), ElementsAre("sfx_button"));

  Audio().ActiveSound(false);
  EXPECT_THAT(Audible(), ElementsAre());
  // Turning sound back on makes the silenced clip audible without a new request.
  Audio().ActiveSound(true);
  EXPECT_THAT(Audible(), ElementsAre("sfx_button"));
}

TEST_F(AudioManagerTest, SoundsAndVibrationFollowTheirSettings) {
  Audio().PlayVibrate(40);
  Settings().TurnOnVibrate(false);
  Settings().TurnOnSound(false);
  // The setting counts at the moment of the call: 40 came while vibration was on, 30 after it went
  // off.
  Audio().PlayVibrate(30);
  Audio().PlaySound(ConstantAudio::SFX_CLICK);
  EXPECT_THAT(device.vibrations, ElementsAre(40));
  EXPECT_THAT(Audible(), ElementsAre());
}

}  // namespace
}  // namespace magpie

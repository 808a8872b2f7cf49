// Feeds arbitrary bytes to one of the readers of the player's files, chosen with --reader=NAME. Whatever
// comes of them must stand the game's use of it, and a record must then be written so that it reads back the
// same.
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "app/application.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/loading/game_loader.h"
#include "foundation/utils/level_extension.h"
#include "platform/local/local_remote_config.h"
#include "platform/system/environment.h"
#include "platform/system/virtual_clock.h"
#include "player_state/data_manager.h"
#include "player_state/layouts/scriptable_level_data.h"
#include "player_state/save/json_service.h"
#include "player_state/tables/exchange_data.h"
#include "player_state/tables/level_data.h"
#include "services/analytics/firebase_tracker.h"
#include "services/remote_config/constant_remote_config.h"
#include "services/remote_config/remote_config_manager.h"
#include "support/fake_audio_output.h"
#include "support/fake_device.h"
#include "support/fake_store.h"
#include "support/temporary_folder.h"
#include "support/text_files.h"
#include "ui/screens/game_play/interstitial_pacing.h"

namespace magpie {
namespace {

// Aborts rather than returning an error: the fuzzer takes an abort for a crash and keeps the input
// that caused it. Unlike assert, it also works when NDEBUG is defined.
void Require(bool holds, std::string_view what) {
  if (holds) return;
  fmt::print(stderr, "Broken promise: {}\n", what);
  std::abort();
}

DataManager& Data() {
  return Singleton::Of<DataManager>();
}

// One application serves every input; each input replaces the record that it is for.
class Readers {
public:
  // The members are complete before this body runs, so Await can already step the application. The
  // tables are loaded before the first use of the player's data, and both are done once for all
  // inputs.
  Readers() {
    Await(GameLoader::PreLoadCsv());
    Data();
  }

  // Runs the events and completions on a record read from the input, then plays one classic and
  // one match map from it. The calls come without checks of their own: they must get through with
  // whatever values the record holds.
  void Level(std::string_view text) {
    PlayerLevelData& record = Read(Data().Level, "PlayerLevelData", text);
    Await(record.RecordInterruptedCompletion(0));
    Await(record.InitializeEvent());
    Await(record.SetupLevelChallenge(1));
    Await(record.EventZereveData.OnComplete());
    Await(record.EventDailyData.ClaimRewards(0));
    record.OnPlayEventDaily();
    record.EventDailyData.GetCurrentDailyLevelId();
    record.OnCompletedChallengeLevel(1, 1);
    // The level passed is the record's own, so it is whatever number the input gave, not a fixed
    // one as in the MATCH call below.
    record.OnCompletedBlackWhiteLevel(record.EventBlackWhiteData.Level);
    record.OnCompletedLevel(LevelType::CLASSIC, record.Level, 0);
    record.OnCompletedLevel(LevelType::MATCH, 1, 0);
    record.GetOrCreateStoryData(1).OnPlayableBonusCoin();

    const auto story = Layout(LevelType::CLASSIC);
    const auto match = Layout(LevelType::MATCH);
    // The layouts stay in locals because Play only borrows them. Classic targets are found singly,
    // match targets in pairs, hence 1 and 2.
    Play(*record.GetClassicPlayerProrgess(1, story.get()), *story, 1);
    Play(*record.GetMatchPlayerProrgess(1, match.get()), *match, 2);
    // Read has checked the record as it was loaded; this checks it again after all the changes.
    CheckWritten(record);
  }

  void Resource(std::string_view text) {
    PlayerResourceData& record = Read(Data().Resource, "PlayerResourceData", text);
    record.SetDefault();
    record.UpdateEnergy();
    record.TryResetExchangeData();
    // The time comes from the input and the result is dropped: the call only has to stand any
    // value.
    Singleton::Of<TimeManager>().GetCountDownTime(record.RegenEnergyTime, 61);
    record.SubMoney(MoneyType::ENERGY, 10);
    record.AddMoney(MoneyType::COIN, 100);
    record.AddItem(ItemType::FIND, 3);
    record.SubItem(ItemType::MAGNET, 1);
    record.UpdateExchangeData(ItemType::FIND);
    CheckWritten(record);
  }

  void Setting(std::string_view text) {
    PlayerSettingData& record = Read(Data().Setting, "PlayerSettingData", text);
    record.LoadLanguage();
    _application.Step();
    // Passing the opposite of the current value makes this a real change whichever way the input
    // had it.
    record.TurnOnMusic(!record.MusicOn);
    CheckWritten(record);
  }

  void Tracking(std::string_view text) {
    PlayerTrackingData& record = Read(Data().Tracking, "PlayerTrackingData", text);
    record.OnPackGranted(0.99f);
    record.OnIntersAdRevenue(0.01);
    record.OnRewardedAdRevenue(0.01);
    record.UpdateMaxMap(1, 1);
    record.SetTutorialStepId(1);
    // The name needs its namespace: inside this class, plain Resource finds the method above.
    Data().OnEarnReward(magpie::Resource::Coins(1), "source", {});
    Data().OnSpendReward(magpie::Resource::Item(ItemType::FIND, 1), "source", {});
    Data().OnBuyReward(magpie::Resource::Item(ItemType::FIND, 1), "source", {});
    CheckWritten(record);
  }

  void Purchase(std::string_view text) {
    PlayerPurchaseData& record = Read(Data().Purchase, "PlayerPurchaseData", text);
    record.UpdateRemoveAdsSubscription();
    if (record.IsCanRate()) record.OnPurchaseRemoveAds({});
    CheckWritten(record);
  }

  // Has no record to read: the input is a file in the folder that the application was given as its
  // data folder. It must be written before Init, which is what reads the configuration.
  void RemoteConfig(std::string_view text) {
    WriteText(_folder.Path() / "remote_config.json", text);
    // The last fetch is then too old to be used again.
    _clock.Advance(std::chrono::seconds(ConstantRemoteConfig::CACHE_EXPIRED_TIME));
    auto& remote = Singleton::Of<RemoteConfigManager>();
    Await(remote.Init());
    // The variant's id may come from the input, and a level must be found for it all the same.
    Require(Await(GameLoader::Load<LevelData>())->GetLevel(LevelType::CLASSIC, 1, remote.GetABLevelId()),
            "every variant has a first level");
    // The pacing is updated both before and after an advert counts as shown, under the
    // configuration just loaded.
    InterstitialPacing pacing;
    pacing.Arm();
    pacing.UpdateTimeTriggerAds();
    pacing.OnShowAdsSuccess();
    pacing.UpdateTimeTriggerAds();
  }

private:
  // Nothing else runs frames here, so the task can only get on while this loop steps the
  // application.
  template <class T>
  T Await(const Task<T>& task) {
    while (!task.IsDone()) _application.Step();
    return task.Result();
  }

  template <class Record>
  Record& Read(Record& record, const char* key, std::string_view text) {
    // Replaces all records in the store, so that nothing saved for an earlier input is loaded with
    // this one.
    _store.records = {{key, std::string(text)}};
    // Assigned in place: the manager's own record changes, and later calls through Data() work on
    // the same object that is returned.
    record = Record::Load();
    CheckWritten(record);
    return record;
  }

  // An error that escapes from here ends the process too.
  template <class Record>
  static void CheckWritten(const Record& record) {
    const JsonService json;
    const std::string text = json.Serialize(record);
    // Compares two written texts, not the input, which may be arbitrary. What was written once
    // must survive one more reading and writing unchanged.
    Require(json.Serialize(json.Deserialize<Record>(text)) == text, "what is written reads back the same");
  }

  static std::shared_ptr<ScriptableLevelData> Layout(int levelType) {
    return AssetStore::Current().Get<ScriptableLevelData>(
        LevelExtension::GetLevelScriptableKey(levelType, 1, 0));
  }

  static void Play(PlayerProgressData& progress, const ScriptableLevelData& layout, int findsAtOnce) {
    // The loaded progress may not fit the map, so the adopted one takes its place before anything
    // is played.
    progress = layout.Adopt(progress, findsAtOnce);
    Require(progress.IsValid(), "a map has something to find");
    for (const LevelObjectData& target : progress.TargetObjects.Values()) {
      Require(layout.findObjects.at(target.IdOnMap) == target, "every target is the layout's");
      // With two finds at once, an object with 4 targets passes and one with 3 does not, as a
      // target would be left without a partner.
      Require(progress.GetObjectNumber(target.ObjectId) % findsAtOnce == 0, "every target has its partner");
    }
    // Most are taken, which keeps what is written short.
    for (const LevelObjectData& target : progress.TargetObjects.Values()) {
      // Collecting stops once two targets remain, so this loop does not take the map to its end.
      if (progress.RemainTargetNumber() > 2)
        Require(progress.OnCollectObject(target.IdOnMap, {}), "it can be found");
    }
  }

  // The order of these members matters. The log is silenced before the others are built, and the
  // application comes last because it is built from the clock, device, store, audio and folder
  // above it. Destruction runs the other way, so the application goes first.
  Log::Redirect _silence{[](LogLevel, std::string_view) {}};
  TemporaryFolder _folder;
  VirtualClock _clock;
  FakeDevice _device;
  FakeStore _store;
  FakeAudioOutput _audio;
  Application _application{
      {.clock = _clock, .device = _device, .saves = _store, .preferences = _store, .audio = _audio},
      {.assetFolder = FindAssetFolder(), .dataFolder = _folder.Path()}};
};

using Reader = void (Readers::*)(std::string_view);
// The fuzzer's entry points take no context.
Reader s_reader = nullptr;

}  // namespace
}  // namespace magpie

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace magpie;
  const std::map<std::string, Reader> readers{
      {"--reader=level", &Readers::Level},       {"--reader=resource", &Readers::Resource},
      {"--reader=setting", &Readers::Setting},   {"--reader=tracking", &Readers::Tracking},
      {"--reader=purchase", &Readers::Purchase}, {"--reader=remote_config", &Readers::RemoteConfig}};
  // The count is tested first, so argv[1] is not looked up when there is no argument. libFuzzer
  // itself ignores flags that begin with two dashes, which leaves this one to the program.
  Require(*argc > 1 && readers.contains((*argv)[1]),
          "the first argument is --reader=NAME, a folder of the corpus");
  s_reader = readers.at((*argv)[1]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size) {
  // Built at the first input, when the reader has already been chosen, and kept for all later
  // ones. The bytes are only viewed here and belong to the fuzzer; readers that need them longer
  // copy them.
  static magpie::Readers s_readers;
  (s_readers.*magpie::s_reader)({reinterpret_cast<const char*>(bytes), size});
  return 0;
}

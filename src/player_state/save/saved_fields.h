// The saved form of every type that is a plain JSON object: its properties in the order they are written.
// Players' saves depend on these names, so one is never changed or given to another field.
#pragma once

#include <string_view>
#include <tuple>

#include "player_state/profile/player_purchase_data.h"
#include "player_state/profile/player_setting_data.h"
#include "player_state/profile/player_tracking_data.h"
#include "player_state/save/player_level_json.h"
#include "player_state/wallet/player_resource_data.h"

namespace magpie {

// Ties a property name to a member of its owner. The template arguments are deduced from the
// initializer, and as they differ from field to field, a listing is a tuple and not an array.
template <class Owner, class Value>
struct SavedField {
  std::string_view name;
  Value Owner::* member;
};

// Left undefined on purpose of use: a type without a listing stops the build when JsonWriter asks
// for its LIST, instead of being saved as an empty object.
template <class T>
struct SavedFields;

template <>
struct SavedFields<Resource> {
  using T = Resource;
  // The position in a list decides only where a property is written; the name decides which field
  // it belongs to. A resource of type 1 and id 2 begins {"0":1,"1":2.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::resourceType},
      SavedField{"1", &T::resourceId},
      SavedField{"2", &T::resourceNumber},
  };
};

template <>
struct SavedFields<PlayerResourceData> {
  using T = PlayerResourceData;
  // Entries read from left to right, then down, and are written in that order.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::MoneyData},       SavedField{"1", &T::ItemData},
      SavedField{"2", &T::ExchangeData},    SavedField{"3", &T::LastResetExchangeData},
      SavedField{"4", &T::RegenEnergyTime},
  };
};

template <>
struct SavedFields<PlayerSettingData> {
  using T = PlayerSettingData;
  static constexpr std::tuple LIST{
      SavedField{"0", &T::MusicOn},       SavedField{"1", &T::SoundOn},  SavedField{"2", &T::VibrateOn},
      SavedField{"3", &T::LikedFacebook}, SavedField{"4", &T::PlayerId}, SavedField{"5", &T::Language},
  };
};

template <>
struct SavedFields<PlayerPurchaseData> {
  using T = PlayerPurchaseData;
  // A field added later needs a name of its own. Saves made before it lack that property, so the
  // field keeps its default when they are loaded.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::RatingStarNumber},
      SavedField{"1", &T::PurchasedRemoveAds},
      SavedField{"2", &T::IsRemoveAdsForever},
      SavedField{"3", &T::RemoveAdsSubscriptionEndTime},
  };
};

template <>
struct SavedFields<PlayerTrackingData> {
  using T = PlayerTrackingData;
  // Only the numbers reach the save, so a member can be renamed in the code without touching it,
  // provided its number stays. The order is that of the list, not of text sorting: "10" follows
  // "9".
  static constexpr std::tuple LIST{
      SavedField{"0", &T::CreatedTime},      SavedField{"1", &T::OnlineTime},
      SavedField{"2", &T::MaxMap},           SavedField{"3", &T::IAPCount},
      SavedField{"4", &T::IntersAdsCount},   SavedField{"5", &T::RewardedAdsCount},
      SavedField{"6", &T::IAPRevenue},       SavedField{"7", &T::IntersRevenue},
      SavedField{"8", &T::RewardedRevenue},  SavedField{"9", &T::RemainingCoin},
      SavedField{"10", &T::TotalEarnItem},   SavedField{"11", &T::TotalSpendItem},
      SavedField{"12", &T::TotalBuyItem},    SavedField{"13", &T::TotalEarnMoney},
      SavedField{"14", &T::TotalSpendMoney}, SavedField{"15", &T::TotalBuyMoney},
      SavedField{"16", &T::LogedFirstOpen},  SavedField{"17", &T::TutorialStepId},
  };
};

template <>
struct SavedFields<PlayerLevelJson> {
  using T = PlayerLevelJson;
  // The names jump from 0 to 2 and from 3 to 10. Don't fill a gap without knowing that no save has
  // ever used that number; a name above 15 avoids the question.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::Level},
      SavedField{"2", &T::LevelClassicProgresses},
      SavedField{"3", &T::CompletedLevel},
      SavedField{"10", &T::EventBlackWhiteData},
      SavedField{"11", &T::EventDailyData},
      SavedField{"12", &T::EventZereveData},
      SavedField{"13", &T::LevelMatchProgresses},
      SavedField{"14", &T::ChallengeLevels},
      SavedField{"15", &T::StoryPointData},
  };
};

template <>
struct SavedFields<PlayerProgressJson> {
  using T = PlayerProgressJson;
  // Here 0 and 2 are absent, so a property's number is not its position: MapId is second in the
  // list but is named "3".
  static constexpr std::tuple LIST{
      SavedField{"1", &T::TargetObjects},
      SavedField{"3", &T::MapId},
      SavedField{"4", &T::MapABId},
      SavedField{"5", &T::ObjectRequirements},
  };
};

template <>
struct SavedFields<PlayerStoryData> {
  using T = PlayerStoryData;
  // LevelId is also the key under which PlayerLevelJson puts the element back into its map.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::LevelId},
      SavedField{"1", &T::ClassicPoint},
      SavedField{"2", &T::MatchPoint},
  };
};

template <>
struct SavedFields<PlayerChallengeData> {
  using T = PlayerChallengeData;
  // The key of the challenge map is GroupId, the second property, and not Level.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::Level},
      SavedField{"1", &T::GroupId},
  };
};

template <>
struct SavedFields<PlayerEventBWData> {
  using T = PlayerEventBWData;
  static constexpr std::tuple LIST{
      SavedField{"0", &T::Level},
      SavedField{"1", &T::PlayedTime},
  };
};

template <>
struct SavedFields<PlayerEventDailyData> {
  using T = PlayerEventDailyData;
  // The numbering differs from the other event records: Level is "3" here and "0" there, so
  // entries cannot be copied between them.
  static constexpr std::tuple LIST{
      SavedField{"1", &T::PlayedTime},
      SavedField{"2", &T::StarNumber},
      SavedField{"3", &T::Level},
      SavedField{"4", &T::PlayId},
  };
};

template <>
struct SavedFields<PlayerEventZereveData> {
  using T = PlayerEventZereveData;
  // After loading, Level, Progress and Season are brought into range by PlayerLevelJson; EndTime
  // and Agents are passed on as read.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::Level},  SavedField{"1", &T::EndTime}, SavedField{"2", &T::Progress},
      SavedField{"3", &T::Agents}, SavedField{"4", &T::Season},
  };
};

// These two are written as arrays now; older saves hold them as objects.
template <>
struct SavedFields<LevelObjectData> {
  using T = LevelObjectData;
  // JsonWriter prefers a type's converter to its listing, so this listing does not decide how new
  // saves are written.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::ObjectId}, SavedField{"1", &T::ObjectType},   SavedField{"2", &T::Position},
      SavedField{"3", &T::IdOnMap},  SavedField{"4", &T::SortingOrder},
  };
};

template <>
struct SavedFields<LevelObjectRequirementData> {
  using T = LevelObjectRequirementData;
  // In an older save, {"0":5,"1":2} stands for ObjectId 5 and Number 2.
  static constexpr std::tuple LIST{
      SavedField{"0", &T::ObjectId},
      SavedField{"1", &T::Number},
  };
};

}  // namespace magpie

// What each kind of message carries. Sender and receiver both take the type from here, so they cannot
// disagree; a kind without a line cannot be sent. A bool without a comment is always true.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "foundation/constants/booster_type.h"
#include "foundation/messaging/message_type.h"

namespace magpie {

class Node;
class PlayerProgressData;
struct AdsViewMessage;
struct PurchaseRewardMessage;

struct CollectTargetMessage {
  int ObjectId = 0;
  Vec2 OriginPosition{0};
};

struct FlyingItemMessage {
  int ObjectId = 0;
  Handle<Node> SceneObject;
};

struct TutorialBoosterMessage {
  BoosterType Booster = BoosterType::NONE;
  bool IsActive = false;
};

struct MissOutBonusTimeMessage {
  int LevelType = 0;
  bool WatchedAdvert = false;
};

template <MessageType Kind>
struct PayloadOf;

template <MessageType Kind>
using Payload = typename PayloadOf<Kind>::type;

#define MAGPIE_PAYLOAD(kind, ...) \
  template <>                     \
  struct PayloadOf<MessageType::kind> : std::type_identity<__VA_ARGS__> {}

MAGPIE_PAYLOAD(ApplicationFocus, bool);  // the application has the focus
MAGPIE_PAYLOAD(ApplicationPause, bool);  // the application is paused
MAGPIE_PAYLOAD(StartLevelTime, int);     // the level's time in seconds
MAGPIE_PAYLOAD(PauseLevelTime, bool);
MAGPIE_PAYLOAD(TriggerOpenCloud, bool);
MAGPIE_PAYLOAD(CollectTargetObject, CollectTargetMessage);
MAGPIE_PAYLOAD(ShowFlyingItemFromWorld, FlyingItemMessage);
MAGPIE_PAYLOAD(OpenTargetObjectInfo, int);  // an object id; -1 closes every bubble
MAGPIE_PAYLOAD(ReloadLevelRequirement, std::shared_ptr<PlayerProgressData>);
MAGPIE_PAYLOAD(AdsView, AdsViewMessage);
MAGPIE_PAYLOAD(PurchaseRewardClaimed, PurchaseRewardMessage);
MAGPIE_PAYLOAD(ActiveBooster, BoosterType);
MAGPIE_PAYLOAD(ActiveBoosterByMoney, BoosterType);
MAGPIE_PAYLOAD(ActiveBoosterByAds, BoosterType);
MAGPIE_PAYLOAD(DeactiveBooster, BoosterType);
MAGPIE_PAYLOAD(UpdateMoney, int);  // a MoneyType; -1 is all of them
MAGPIE_PAYLOAD(UpdateItem, int);   // an item id
MAGPIE_PAYLOAD(UpdateNotify, bool);
MAGPIE_PAYLOAD(FlyingItemReached, int);           // an object id
MAGPIE_PAYLOAD(TutorialEnableInteraction, bool);  // false while a step shows
MAGPIE_PAYLOAD(TutorialCompletedStep, int);       // a step id
MAGPIE_PAYLOAD(TutorialHighlightUI, bool);        // true shows the highlight, false ends it
MAGPIE_PAYLOAD(TutorialActiveBooster, TutorialBoosterMessage);
MAGPIE_PAYLOAD(TutorialShowBoosterButton, Vec2);  // the button's world position
MAGPIE_PAYLOAD(CheatLevel, int);                  // a level
MAGPIE_PAYLOAD(OnInterstitialShowSuccess, bool);
MAGPIE_PAYLOAD(OnInterstitialShowFailed, bool);
MAGPIE_PAYLOAD(OnInterstitialHide, bool);
MAGPIE_PAYLOAD(AdsInitSuccess, bool);
MAGPIE_PAYLOAD(MissOutBonusTime, MissOutBonusTimeMessage);
MAGPIE_PAYLOAD(LoadingCloudOpened, bool);
MAGPIE_PAYLOAD(ReloadRequirementList, bool);
MAGPIE_PAYLOAD(RewardAdsClaimed, bool);
MAGPIE_PAYLOAD(OnHasInternet, bool);
MAGPIE_PAYLOAD(OnPurchaseRemoveAdsSubscription, bool);  // remove-ads is owned
MAGPIE_PAYLOAD(ShowPopupOverlayNativeAd, bool);         // a dialog opened, or closed

#undef MAGPIE_PAYLOAD

}  // namespace magpie

// The kinds of message on the game's bus. message_payload.h says what each one carries.
#pragma once

#include <cstdint>

namespace magpie {

// The value is the key by which a broker finds the route. Kinds with the same payload type share
// one broker, so only the value keeps them apart: PauseLevelTime (3) and TriggerOpenCloud (4) both
// carry a bool, yet reach separate handlers. Values must stay unique, because two names with one
// value are the same kind to the compiler and cannot each have a payload.
enum class MessageType : std::int32_t {
  ApplicationFocus = 0,
  ApplicationPause = 1,
  StartLevelTime = 2,
  PauseLevelTime = 3,
  TriggerOpenCloud = 4,
  CollectTargetObject = 5,
  ShowFlyingItemFromWorld = 6,
  OpenTargetObjectInfo = 7,
  ReloadLevelRequirement = 8,
  UpdateUndoStep = 9,
  LoadingStatusFirstTime = 10,
  AdsView = 11,
  AdsClick = 12,
  // 13 to 16 are reserved.
  PurchaseRewardClaimed = 17,
  ActiveBooster = 18,
  ActiveBoosterByMoney = 19,
  ActiveBoosterByAds = 20,
  DeactiveBooster = 21,
  UpdateMoney = 22,
  UpdateItem = 23,
  UpdateNotify = 24,
  FlyingItemReached = 25,
  TutorialEnableInteraction = 26,
  TutorialCompletedStep = 27,
  TutorialHighlightUI = 28,
  TutorialActiveBooster = 29,
  TutorialShowBoosterButton = 30,
  CheatLevel = 31,
  OnInterstitialShowSuccess = 32,
  OnInterstitialShowFailed = 33,
  OnInterstitialHide = 34,
  AdsInitSuccess = 35,
  MissOutBonusTime = 36,
  LoadingCloudOpened = 37,
  ReloadRequirementList = 38,
  RewardAdsClaimed = 39,
  OnHasInternet = 40,
  OnPurchaseRemoveAdsSubscription = 41,
  ShowPopupOverlayNativeAd = 42,
};

}  // namespace magpie

/*
 * Collects a star rating and records it with the player's purchase data. Entering a star with the
 * pointer sets _starNumber, which the rate button then reads to choose between the native review
 * and the thanks. The thanks are the same dialog, pushed again with false as its argument, which
 * Initialize reads to swap the form for the message.
 */
#include "ui/dialogs/rating/modal_rating.h"

#include "engine/assets/attributes.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/pointer_trigger.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "services/review/android_review.h"
#include "ui/dialogs/rating/rating_item_view.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

void ModalRating::Configure(const Attributes& attributes) {
  Modal::Configure(attributes);
  _fakeRateEnabled = attributes.GetBool("fakeRateEnabled", true);
}

void ModalRating::OnCreated() {
  _buttonLater = Find<Button>("buttonLater");
  _buttonRate = Find<Button>("buttonRate");
  _buttonGreat = Find<Button>("buttonGreat");
  _rate = Find("rate");
  _message = Find("message");
  _stars = Find("stars");
  // One trigger on the parent of the stars serves them all.
  _onPointDown = &_stars->RequireComponent<PointerTrigger>();
  _ratingItems = _stars->GetComponentsInChildren<RatingItemView>();
  _textPlease = Find<Text>("textPlease");
}

Task<> ModalRating::Initialize(ViewArgs args) {
  UIExtension::AddListener(_buttonLater, [this] { OnClickLater(); });
  UIExtension::AddListener(_buttonGreat, [this] { UIExtension::CloseModal(*this).Forget(); });
  UIExtension::AddListener(_buttonRate, [this] { OnClickRate(); });
  _stars->SetActive(_fakeRateEnabled);
  // This returns before the argument is read, so neither the form nor the message is switched
  // here, and no star listener is added.
  if (!_fakeRateEnabled) {
    _textPlease->Bind([] { return LocalizationUtils::GetCommon("We_love_to_hear_your_feedback"); });
    return {};
  }

  const bool asksForStars = args.GetOr(0, true);
  _rate->SetActive(asksForStars);
  _message->SetActive(!asksForStars);
  SetupStars();
  _textPlease->Bind([] { return LocalizationUtils::GetCommon("Tab_a_star_to_rate"); });
  return {};
}

void ModalRating::SetupStars() {
  int starIndex = 0;
  // Numbers the stars in the order in which they were found, from 0.
  for (RatingItemView* star : _ratingItems) star->SetStarIndex(starIndex++);
  _onPointDown->onPointerEnter.RemoveAllListeners();
  _onPointDown->onPointerEnter.AddListener([this](const PointerEvent& event) { OnPointerEnterStars(event); });
}

void ModalRating::OnPointerEnterStars(const PointerEvent& event) {
  // The pointer may hit a part inside a star, so the star is looked for among the target's
  // parents. Between stars none is found, and the last choice stands.
  const auto* chosen = event.target ? event.target->GetComponentInParent<RatingItemView>() : nullptr;
  if (!chosen) return;
  // Entering the star with index 2 gives a rating of 3 and lights the indices 0, 1 and 2.
  _starNumber = chosen->StarIndex() + 1;
  for (RatingItemView* star : _ratingItems) star->SetActiveHighLight(star->StarIndex() < _starNumber);
}

void ModalRating::OnClickRate() {
  if (IsLeaving()) return;
  if (!_fakeRateEnabled) _starNumber = RatingItemView::MAX_STARS;
  // Zero means that no star has been chosen yet: the player gets a hint, nothing is recorded and
  // the dialog stays open.
  if (_starNumber == 0) {
    KLog::LogWarning("Show Toast");
    ToastUtils::Show(LocalizationUtils::GetCommon("Tab_a_star_to_rate"));
    return;
  }

  Singleton::Of<DataManager>().Purchase.OnRateSuccess(_starNumber);
  if (_starNumber == RatingItemView::MAX_STARS) {
    RequestNativeReview();
    UIExtension::CloseModal(*this).Forget();
  } else {
    UIExtension::PopThenPushModal({ConstantUI::MODAL_RATING}, *this, {false}).Forget();
  }
}

void ModalRating::OnClickLater() {
  if (IsLeaving()) return;
  Singleton::Of<DataManager>().Purchase.OnRateLater();
  UIExtension::CloseModal(*this).Forget();
}

void ModalRating::RequestNativeReview() {
  KLog::Log("RequestNativeReview");
  if (!_reviewManager) _reviewManager = std::make_unique<AndroidReview>();
  _reviewManager->RequestReview();
  KLog::Log("RequestReview");
}

}  // namespace magpie

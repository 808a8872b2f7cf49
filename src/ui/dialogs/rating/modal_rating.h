// Asks for one to five stars. Five lead to the store's review, and fewer to a word of thanks, for which the
// dialog opens itself again.
//
// Arguments: true for the rating form, false for the thanks.
// Attributes: fakeRateEnabled; when false there are no stars to choose, and rating counts as five.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/navigation/modal.h"
#include "services/review/review.h"

namespace magpie {

class Button;
class PointerTrigger;
class RatingItemView;
class Text;
struct PointerEvent;

class ModalRating final : public Modal {
private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  void SetupStars();
  void OnPointerEnterStars(const PointerEvent& event);
  void OnClickRate();
  void OnClickLater();
  void RequestNativeReview();

  Button* _buttonLater = nullptr;
  Button* _buttonRate = nullptr;
  Button* _buttonGreat = nullptr;
  Node* _rate = nullptr;
  Node* _message = nullptr;
  Node* _stars = nullptr;
  PointerTrigger* _onPointDown = nullptr;
  std::vector<RatingItemView*> _ratingItems;
  Text* _textPlease = nullptr;
  bool _fakeRateEnabled = true;
  int _starNumber = 0;
  std::unique_ptr<IReview> _reviewManager;
};

}  // namespace magpie

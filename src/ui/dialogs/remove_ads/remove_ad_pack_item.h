// One option of the remove-ads dialog. The selected one has white texts on its frame.
#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "player_state/tables/iap_product.h"

namespace magpie {

class Button;
class Text;

class RemoveAdPackItem final : public Component {
public:
  // The pack id is the option's index, which a press hands to the callback.
  void Initialize(int packId, const IAPProduct::Entry& productEntry, std::function<void(int)> onSelect);
  // The option of that index has been selected. A row that was never filled is never the one.
  void OnSelected(int packId);

private:
  static constexpr int UNFILLED = -1;

  void OnCreated() override;

  Text* _textTitle = nullptr;
  Text* _textPrice = nullptr;
  Text* _textFreeTrial = nullptr;
  Node* _selectionMask = nullptr;
  Button* _button = nullptr;
  int _packId = UNFILLED;
  const IAPProduct::Entry* _productEntry = nullptr;
  Color _titleColor;
  Color _priceColor;
  Color _freeTrialColor;
};

}  // namespace magpie

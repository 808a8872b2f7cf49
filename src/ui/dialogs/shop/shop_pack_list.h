// The shop's goods, the same in its dialog and on its tab: a scrolling column with a rented row for each
// booster. It stands on the node of the ScrollRect.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class ContentSizeFitter;
class LayoutGroup;
class RectTransform;
class ScrollRect;
class ShopPackItem;

class ShopPackList final : public Component {
public:
  // Ends when the rows are there; they fill by themselves, and the list scrolls from then on. Fails when the
  // table of packs or the row's template does not load.
  Task<> Build();
  // Shows the exchanges that are left, which are refilled first if a new day has begun.
  void Refresh();
  // Gives the rows and their cells back to the pools, and ends a Build that is still running. The owner calls
  // it, since a tab that is merely hidden keeps its rows.
  void ReturnItems();

private:
  void OnCreated() override;

  ScrollRect* _scrollRect = nullptr;
  RectTransform* _rectContent = nullptr;
  LayoutGroup* _verticalLayout = nullptr;
  ContentSizeFitter* _contentSizeFitter = nullptr;
  std::vector<Handle<ShopPackItem>> _items;
  CancellationSource _building;
};

}  // namespace magpie

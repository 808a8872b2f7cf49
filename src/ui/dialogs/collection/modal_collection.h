// The weekly event at a glance: the time that the season has left, its points and agents, and the cards of
// every season's agents. It changes nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "engine/ui/navigation/modal.h"
#include "engine/ui/scrolling/list_scroller_delegate.h"
#include "foundation/tick/update_time.h"
#include "foundation/utils/ordered_map.h"
#include "ui/dialogs/collection/collection_item_data.h"

namespace magpie {

class Button;
class Image;
class ListCell;
class ListScroller;
class RectTransform;
class ScrollRect;
class Template;
class Text;
class TimeUpdateService;

class ModalCollection final : public Modal, public ListScrollerDelegate, public IUpdateTime {
public:
  Task<> UpdateAtFixedInterval() override;

  int GetNumberOfCells(ListScroller& scroller) override;
  float GetCellViewSize(ListScroller& scroller, int dataIndex) override;
  ListCell* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) override;

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void OnDisable() override;

  // False once the season is over.
  bool ShowTimeLeft();
  Task<> SetupSeasonAgents();
  Task<> SetupCards();

  Button* _buttonClose = nullptr;
  Button* _buttonInfo = nullptr;
  RectTransform* _rectFiller = nullptr;
  Image* _imageFirstAgent = nullptr;
  Image* _imageSecondAgent = nullptr;
  Image* _imageThirdAgent = nullptr;
  Text* _textTime = nullptr;
  Text* _textPoint = nullptr;
  ScrollRect* _scrollRect = nullptr;
  ListScroller* _listScroller = nullptr;

  std::vector<CollectionItemData> _data;
  OrderedMap<int, int> _playerAgentData;
  std::shared_ptr<const Template> _cellView;
  DateTime _endTime;
  Handle<TimeUpdateService> _tick;
};

}  // namespace magpie

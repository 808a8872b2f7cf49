// The levels of one challenge group. A group that the table lacks gives an empty list.
//
// Argument: the group's id.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/navigation/modal.h"
#include "engine/ui/scrolling/list_scroller_delegate.h"
#include "ui/dialogs/challenge/challenge_level_item_data.h"

namespace magpie {

class Button;
class ListCell;
class ListScroller;
class ScrollRect;
class Template;
class Text;

class ModalChallengeLevel final : public Modal, public ListScrollerDelegate {
public:
  int GetNumberOfCells(ListScroller& scroller) override;
  float GetCellViewSize(ListScroller& scroller, int dataIndex) override;
  ListCell* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) override;

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> BuildRows();

  Text* _textTitle = nullptr;
  Button* _buttonClose = nullptr;
  ListScroller* _listScroller = nullptr;
  ScrollRect* _scrollRect = nullptr;

  std::vector<ChallengeLevelItemData> _data;
  int _group = 0;
  std::shared_ptr<const Template> _cellView;
};

}  // namespace magpie

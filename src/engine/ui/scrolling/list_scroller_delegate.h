// What a ListScroller asks about the rows that it shows.
#pragma once

namespace magpie {

class ListCell;
class ListScroller;

class ListScrollerDelegate {
public:
  virtual ~ListScrollerDelegate() = default;

  virtual int GetNumberOfCells(ListScroller& scroller) = 0;
  // Canvas units along the list.
  virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
  // A cell from ListScroller::GetCellView, filled for the row; null leaves the row empty. The list does not
  // loop, so the two indices are the same.
  virtual ListCell* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace magpie

// A long list in the ScrollRect of its node. Only the rows in view have cells; those that leave it are
// reused. It sizes the content itself, and gives each cell its row's size along the list; across it a cell
// keeps its own size, or fills the list if its template is stretched that way.
//
// Attributes: spacing, padding, align (of the cells across the list, and of rows that do not fill it;
// top-left along the list and centred across it unless given).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas/ui_component.h"
#include "engine/ui/scrolling/list_cell.h"
#include "engine/ui/scrolling/list_scroller_delegate.h"

namespace magpie {

class ScrollRect;

class ListScroller final : public UiComponent {
public:
  // The delegate lives as long as the list: it is a component of the same template. Nothing shows before
  // ReloadData.
  void SetDelegate(ListScrollerDelegate* delegate) { _delegate = delegate; }
  // One of Alignment's points.
  void SetChildAlignment(Vec2 point);

  // Asks the delegate for everything anew, and shows the list from that share of its way (0 is the start).
  void ReloadData(float scrollPosition = 0);

  // For the delegate: a spare cell of that template, or a new one. Throws std::runtime_error when the
  // template's root has no ListCell.
  ListCell& GetCellView(const Template& cellTemplate);
  // Null for a row that is out of view.
  ListCell* GetCellViewAtDataIndex(int dataIndex) const;
  // The cells in view, in the order of their rows.
  std::vector<Handle<ListCell>> ActiveCells() const;

  // Scrolls until the share `cellOffset` of the row lies at the share `scrollerOffset` of the view, as far as
  // the ends allow; 0.5 and 0.5 centre it. With `useSpacing` the gaps on both sides count as part of the row.
  // A reload, a drag or another jump ends it. An unknown row is ignored.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       Ease ease = Ease::Linear, float seconds = 0);

  void OnRectChanged() override { Refresh(); }

private:
  struct Row {
    // From the start of the first row.
    float start = 0;
    float size = 0;
    Handle<ListCell> cell;
    bool isInView = false;
  };

  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void OnEnable() override;
  bool HasRow(int dataIndex) const { return dataIndex >= 0 && dataIndex < std::ssize(_rows); }
  float ViewLength() const;
  float AlignmentShare(Axis axis) const;
  void SizeContent();
  // After a change of the view's size.
  void Refresh();
  void UpdateCells();
  void Show(int dataIndex);
  void Hide(Row& row);
  void Place(const Row& row) const;

  ScrollRect* _scrollRect = nullptr;
  ListScrollerDelegate* _delegate = nullptr;
  Insets _padding;
  std::optional<Vec2> _alignment;
  float _spacing = 0;
  // From the start of the content to the first row.
  float _lead = 0;
  std::vector<Row> _rows;
  // The rows [first, last) are in view.
  int _first = 0;
  int _last = 0;
  std::vector<Handle<ListCell>> _spare;
  Tween _jump;
};

}  // namespace magpie

/*
 * Shows a long list with cells only for the rows in view. ReloadData asks the delegate for the
 * size of each row and stores where it starts; after that, each scroll runs UpdateCells, which
 * hides the rows that left and shows those that came. Hidden cells wait in _spare until the
 * delegate asks GetCellView for one of the same template. _first and _last bound the rows in view,
 * with _last just past the end, and row starts are counted from _lead.
 */
#include "engine/ui/scrolling/list_scroller.h"

#include "engine/assets/attributes.h"
#include "engine/scene/template.h"
#include "engine/ui/scrolling/scroll_rect.h"

namespace magpie {

void ListScroller::SetChildAlignment(Vec2 point) {
  _alignment = point;
  Refresh();
}

void ListScroller::ReloadData(float scrollPosition) {
  _jump.Kill();
  // Last first, so that rows which stay in view get their own cells back.
  while (_last > _first) Hide(_rows[--_last]);
  // Emptied together with the rows, so that UpdateCells does not use old indexes on the new ones.
  _first = _last = 0;
  _rows.clear();
  float start = 0;
  for (int i = 0, count = _delegate ? _delegate->GetNumberOfCells(*this) : 0; i < count; ++i) {
    // Sizes of 50, 80 and 40 with a spacing of 10 start at 0, 60 and 150.
    _rows.push_back({start, _delegate->GetCellViewSize(*this, i)});
    start += _rows.back().size + _spacing;
  }
  SizeContent();
  // The position is a share of the way: 0 is the start of the list and 1 its end.
  _scrollRect->SetOffset(scrollPosition * _scrollRect->MaxOffset());
}

ListCell& ListScroller::GetCellView(const Template& cellTemplate) {
  // Cells destroyed while spare leave null handles, which the loop below would dereference.
  std::erase_if(_spare, [](const Handle<ListCell>& cell) { return !cell; });
  // Searched from the back, so the cell hidden last is reused first. ReloadData relies on this
  // when it hides its rows in reverse.
  for (auto spare = _spare.end(); spare != _spare.begin();) {
    ListCell& cell = **--spare;
    if (cell._template != &cellTemplate) continue;
    _spare.erase(spare);
    cell.SetActive(true);
    return cell;
  }
  auto& cell = cellTemplate.Instantiate(&_scrollRect->Content().GetNode()).RequireComponent<ListCell>();
  cell._template = &cellTemplate;
  return cell;
}

ListCell* ListScroller::GetCellViewAtDataIndex(int dataIndex) const {
  return HasRow(dataIndex) ? _rows[dataIndex].cell.Get() : nullptr;
}

std::vector<Handle<ListCell>> ListScroller::ActiveCells() const {
  std::vector<Handle<ListCell>> cells;
  for (int i = _first; i < _last; ++i) {
    if (_rows[i].cell) cells.push_back(_rows[i].cell);
  }
  return cells;
}

void ListScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                   Ease ease, float seconds) {
  if (!HasRow(dataIndex)) return;
  const Row& row = _rows[dataIndex];
  const float gap = useSpacing ? _spacing : 0;
  // A cellOffset of 0 is the row's near edge and 1 its far edge, each moved out by the gap. A row
  // at 360 of size 80 with a gap of 10 and an offset of 0.5 gives 400, before the lead. With a
  // scrollerOffset of 0.5 in a view of 200, the list scrolls to 300.
  const float point = _lead + row.start + Lerp(-gap, row.size + gap, cellOffset);
  const float offset = std::clamp(point - scrollerOffset * ViewLength(), 0.0f, _scrollRect->MaxOffset());
  _jump.Kill();
  if (seconds <= 0) {
    _scrollRect->SetOffset(offset);
    return;
  }
  _jump = Tween::To(
              *this, [this] { return _scrollRect->Offset(); },
              [this](float at) { _scrollRect->SetOffset(at); }, offset, seconds)
              .SetEase(ease);
}

void ListScroller::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  _spacing = attributes.GetFloat("spacing");
  _padding = Insets::Read(attributes, "padding");
  // Left unset when the attribute is missing, because AlignmentShare then has a different default
  // for each axis.
  if (attributes.Has("align")) _alignment = Alignment::Read(attributes, "align", Alignment::CENTER);
}

void ListScroller::OnCreated() {
  _scrollRect = &GetNode().GetOrAddComponent<ScrollRect>();
  _scrollRect->onScrolled.AddListener([this] { UpdateCells(); });
  // A drag ends a running jump, which would otherwise keep setting the offset against the pointer.
  _scrollRect->onBeginDrag.AddListener([this] { _jump.Kill(); });
}

void ListScroller::OnEnable() {
  UiComponent::OnEnable();
  // The view may have been resized while it was hidden.
  Refresh();
}

float ListScroller::ViewLength() const {
  return Along(GetRect().Size(), _scrollRect->DragAxis());
}

float ListScroller::AlignmentShare(Axis axis) const {
  if (_alignment) return ShareInReadingOrder(*_alignment, axis);
  return axis == _scrollRect->DragAxis() ? 0 : 0.5f;
}

void ListScroller::SizeContent() {
  const Axis axis = _scrollRect->DragAxis();
  const float length =
      (_rows.empty() ? 0 : _rows.back().start + _rows.back().size) + Along(_padding.Total(), axis);
  // Content shorter than the view is stretched to fill it. With a view of 400, a length of 300 and
  // a share of 0.5, the rows begin 50 after the padding.
  const float spare = std::max(0.0f, ViewLength() - length);
  _lead =
      (axis == Axis::Horizontal ? _padding.leftBottom.x : _padding.rightTop.y) + spare * AlignmentShare(axis);
  _scrollRect->Content().SetSize(axis, length + spare);
}

void ListScroller::Refresh() {
  if (_rows.empty()) return;
  SizeContent();
  for (int i = _first; i < _last; ++i) Place(_rows[i]);
  UpdateCells();
}

void ListScroller::UpdateCells() {
  const float from = _scrollRect->Offset() - _lead;
  const float to = from + ViewLength();
  const auto firstThatIsNot = [this](auto isBefore) {
    return static_cast<int>(std::ranges::partition_point(_rows, isBefore) - _rows.begin());
  };
  // The binary search needs rows in rising order, so sizes and spacing must not be negative. Rows
  // that only touch an edge are out: with rows of 100 and no spacing, a view from 100 to 300 gives
  // 1 and 3.
  const int first = firstThatIsNot([from](const Row& row) { return row.start + row.size <= from; });
  const int last = firstThatIsNot([to](const Row& row) { return row.start < to; });

  // Hidden before any are shown, so that the cells of rows that left can serve those that came.
  for (int i = _first; i < _last; ++i) {
    if (i < first || i >= last) Hide(_rows[i]);
  }
  _first = first;
  _last = last;
  // Compares with the member and not the local, since the delegate called by Show may reload the
  // data and change the range.
  for (int i = first; i < _last; ++i) {
    // Marked before the call, so a row for which the delegate gives no cell is not asked for again
    // until it has left the view.
    if (!std::exchange(_rows[i].isInView, true)) Show(i);
  }
}

void ListScroller::Show(int dataIndex) {
  ListCell* cell = _delegate->GetCellView(*this, dataIndex, dataIndex);
  // Checked again because the delegate may have reloaded fewer rows in the meantime.
  if (!cell || !HasRow(dataIndex)) return;
  cell->_dataIndex = dataIndex;
  _rows[dataIndex].cell = cell;
  Place(_rows[dataIndex]);
}

void ListScroller::Hide(Row& row) {
  row.isInView = false;
  if (ListCell* cell = std::exchange(row.cell, nullptr).Get()) {
    _spare.emplace_back(cell);
    cell->SetActive(false);
  }
}

void ListScroller::Place(const Row& row) const {
  if (!row.cell) return;
  RectTransform& rect = RectTransform::Of(row.cell->GetNode());
  const Rect content = _scrollRect->Content().LocalRect();
  const Axis axis = _scrollRect->DragAxis();
  // Uses the whole content, as _lead already includes the padding; across the list, the padding is
  // taken off first.
  rect.PlaceInReadingOrder(content, axis, _lead + row.start, row.size);

  const Axis across = Across(axis);
  const Rect inside = _padding.Inside(content);
  const float room = Along(inside.Size(), across);
  // A stretched cell fills the room, which makes its start 0; another keeps its own size and is
  // aligned.
  const float size = rect.IsStretched(across) ? room : Along(rect.Size(), across);
  rect.PlaceInReadingOrder(inside, across, (room - size) * AlignmentShare(across), size);
}

}  // namespace magpie

/*
 * Turns the level's requirements into sorted rows and serves them to the ListScroller as its
 * delegate. Initialize fetches the template and the requirements; ReloadData then rebuilds the
 * rows with fresh counts, and the scroller gets its cells through GetCellView. Until PlayAnimation
 * has finished, cells are handed out waiting, and its loop pops them in. Rows can change places
 * with each reload, so code that waits has to look an object's index up again.
 */
#include "ui/screens/target_list/level_requirement_scroller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/template.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/loading/game_loader.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/flights/target_flying_item.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/target_list/level_requirement_item_view.h"

namespace magpie {
namespace {

constexpr float CELL_SIZE = 125;
constexpr int FRAMES_BETWEEN_CELLS = 5;
constexpr float CENTRE = 0.5f;
constexpr float JUMP_SECONDS = 0.1f;
// Longer than the 100 ms of the jump, so that the cell is looked up once the movement is over.
constexpr auto WAIT_FOR_JUMP = 150ms;
constexpr int NO_OBJECT = -1;

// True only for strictly less. Equal rows give false both ways, which upper_bound relies on to
// place a new row behind them.
bool ComesBefore(const RequirementData& a, const RequirementData& b) {
  return std::is_lt(a.CompareTo(b));
}

}  // namespace

Task<> LevelRequirementScroller::Initialize(int levelType) {
  if (LevelExtension::IsIgnoreRequirementItemType(levelType)) co_return;
  _cellTemplate = co_await GameLoader::Load<Template>(ConstantUI::LEVEL_REQUIREMENT_ITEM_VIEW);
  // The list may have been destroyed while the template was loading.
  if (IsDestroyed()) co_return;
  if (!_cellTemplate) throw std::runtime_error("Cannot load the cell of the target list");
  _levelManager = SingleBehaviour::Of<LevelManager>();
  // The template, the manager and the delegate have to be in place before ReloadData, because
  // GetCellView draws on them.
  _listScroller->SetDelegate(this);
  _scrollRect->SetEnabled(false);
  _requirements = _levelManager->GetRequirementData();
  ReloadData();
}

// Before Initialize has found the level manager the requirements are stored but not shown, and
// Initialize then replaces them with the level's own.
void LevelRequirementScroller::LoadData(std::vector<LevelObjectRequirementData> requirements) {
  _requirements = std::move(requirements);
  ReloadData();
}

void LevelRequirementScroller::ReloadData() {
  if (!_requirements || !_levelManager) return;
  _requirementData.clear();
  // Rows that lack 3 and 1 and finished rows of 5 and 2 end up as: lacks 1, lacks 3, finished 2,
  // finished 5.
  for (const auto& [objectId, number] : *_requirements) {
    const auto row =
        RequirementData::FromRemaining(objectId, number, _levelManager->GetRemainObjectNumber(objectId));
    // Behind its equals, so that they do not swap places under the player's eyes.
    _requirementData.insert(std::ranges::upper_bound(_requirementData, row, ComesBefore), row);
  }
  ReloadScroller(0);
}

void LevelRequirementScroller::ReloadScroller(float scrollPos) {
  _listScroller->ReloadData(scrollPos);
  _scrollRect->SetEnabled(true);
}

Task<> LevelRequirementScroller::PlayAnimation() {
  if (_playedAnimation) co_return;
  _scrollRect->SetEnabled(false);
  // Looked for each time, since an early find can bring other cells into view meanwhile.
  while (LevelRequirementItemView* cell = FirstWaitingCell()) {
    // Not awaited, so the half-second entries overlap, each starting five frames after the one
    // before.
    cell->PlayAnimation().Forget();
    co_await DelayFrame(FRAMES_BETWEEN_CELLS, *this);
  }
  // Set only at the end: cells handed out during the loop still arrive waiting and are popped in
  // too, while later ones appear finished.
  _playedAnimation = true;
  _scrollRect->SetEnabled(true);
}

// The index counts the sorted rows, not the requirements as given, and holds only until the next
// ReloadData.
int LevelRequirementScroller::GetTargetFlyingItemIndex(int objectId) const {
  const auto row = std::ranges::find(_requirementData, objectId, &RequirementData::ObjectId);
  return row == _requirementData.end() ? -1 : static_cast<int>(row - _requirementData.begin());
}

Task<Handle<TargetFlyingItem>> LevelRequirementScroller::GetTargetFlyingItem(int objectId) {
  const int index = GetTargetFlyingItemIndex(objectId);
  if (index < 0 || !IsActiveAndEnabled()) co_return nullptr;
  _listScroller->JumpToDataIndex(index, CENTRE, CENTRE, true, Ease::Linear, JUMP_SECONDS);
  co_await Delay(WAIT_FOR_JUMP);
  // The rows may have been sorted anew during the jump.
  const auto* cell = dynamic_cast<const LevelRequirementItemView*>(
      _listScroller->GetCellViewAtDataIndex(GetTargetFlyingItemIndex(objectId)));
  // The cast also gives null for a null cell, and the list may have been hidden during the wait.
  if (!cell || !IsActiveAndEnabled()) co_return nullptr;
  co_return cell->TargetFlyingItem();
}

int LevelRequirementScroller::GetNumberOfCells(ListScroller& /*scroller*/) {
  return static_cast<int>(_requirementData.size());
}

float LevelRequirementScroller::GetCellViewSize(ListScroller& /*scroller*/, int /*dataIndex*/) {
  return CELL_SIZE;
}

ListCell* LevelRequirementScroller::GetCellView(ListScroller& scroller, int dataIndex, int /*cellIndex*/) {
  auto* cell = dynamic_cast<LevelRequirementItemView*>(&scroller.GetCellView(*_cellTemplate));
  // The scroller may hand back a used cell, so the row is set every time. An index outside the
  // rows throws std::out_of_range.
  if (cell) cell->SetData(_requirementData.at(dataIndex), _levelManager, _playedAnimation);
  return cell;
}

void LevelRequirementScroller::OnCreated() {
  _listScroller = &GetNode().RequireComponent<ListScroller>();
  _scrollRect = &GetNode().RequireComponent<ScrollRect>();
  _scrollRect->onBeginDrag.AddListener(
      [] { GameMessenger::Publish<MessageType::OpenTargetObjectInfo>(NO_OBJECT); });
}

// Null once no active cell is waiting, which ends the loop in PlayAnimation.
LevelRequirementItemView* LevelRequirementScroller::FirstWaitingCell() const {
  for (const Handle<ListCell>& listCell : _listScroller->ActiveCells()) {
    auto* cell = dynamic_cast<LevelRequirementItemView*>(listCell.Get());
    if (cell && cell->IsWaitingForAnimation()) return cell;
  }
  return nullptr;
}

}  // namespace magpie

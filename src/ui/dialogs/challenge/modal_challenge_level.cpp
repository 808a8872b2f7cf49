/*
 * Lists a challenge group's levels in a recycling scroller, for which this dialog is the delegate.
 * Initialize loads the cell template and builds the rows, then calls ReloadData, and the scroller
 * gets its counts, sizes and cells from the three delegate methods. The rows live in _data, and
 * cells are filled from it by index.
 */
#include "ui/dialogs/challenge/modal_challenge_level.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/scrolling/list_cell.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/loading/game_loader.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/level_extension.h"
#include "player_state/data_manager.h"
#include "player_state/require_table.h"
#include "player_state/tables/level_challenge_group_data.h"
#include "ui/dialogs/challenge/challenge_level_item_view.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr float CELL_HEIGHT = 480;

}  // namespace

void ModalChallengeLevel::OnCreated() {
  _textTitle = Find<Text>("textTitle");
  _buttonClose = Find<Button>("buttonClose");
  _listScroller = Find<ListScroller>("listScroller");
  _scrollRect = Find<ScrollRect>("listScroller");
}

Task<> ModalChallengeLevel::Initialize(ViewArgs args) {
  _group = args.GetOr(0, 0);
  _cellView = co_await GameLoader::Load<Template>(ConstantUI::CHALLENGE_LEVEL_ITEM_VIEW);
  _textTitle->Bind([this] { return LocalizationUtils::GetGroupChallengeName(_group); });
  _listScroller->SetDelegate(this);
  // Scrolling stays off until the rows are built and loaded.
  _scrollRect->SetEnabled(false);
  _listScroller->SetChildAlignment(Alignment::TOP);
  co_await BuildRows();
  _listScroller->ReloadData(0);
  _scrollRect->SetEnabled(true);
  UIExtension::AddListener(_buttonClose, [this] { UIExtension::CloseModal(*this).Forget(); });
}

Task<> ModalChallengeLevel::BuildRows() {
  _data.clear();
  const auto groups = co_await RequireTable<LevelChallengeGroupData>();
  const std::vector<int>* levelIds = groups->GetLevelsInGroup(_group);
  if (!levelIds) co_return;
  PlayerLevelData& record = Singleton::Of<DataManager>().Level;
  // Awaited before the lookup below, so that the group's record is set up by the time it is read.
  co_await record.SetupLevelChallenge(_group);
  const PlayerChallengeData* saved = record.ChallengeData.TryGet(_group);
  // Without a record the list stays empty, and lacks even the closing row.
  if (!saved) co_return;

  const int levelType = LevelExtension::GetChallengeType(_group);
  for (const int levelId : *levelIds) _data.push_back({saved->Level, levelId, levelType});
  std::ranges::sort(_data, std::less{});
  // Added after the sort, because its id of -1 would otherwise put it first: ids 3, 1, 2 become 1,
  // 2, 3, -1.
  _data.push_back({.playerLevel = saved->Level, .levelId = ChallengeLevelItemData::COMING_SOON});
}

int ModalChallengeLevel::GetNumberOfCells(ListScroller& /*scroller*/) {
  // Without a template the count is zero, so that GetCellView has no row to build from a null
  // pointer.
  return _cellView ? static_cast<int>(_data.size()) : 0;
}

float ModalChallengeLevel::GetCellViewSize(ListScroller& /*scroller*/, int /*dataIndex*/) {
  return CELL_HEIGHT;
}

ListCell* ModalChallengeLevel::GetCellView(ListScroller& scroller, int dataIndex, int /*cellIndex*/) {
  // The cast throws std::bad_cast if the template's cell is of another class.
  auto& cell = dynamic_cast<ChallengeLevelItemView&>(scroller.GetCellView(*_cellView));
  cell.Initialize(_data.at(static_cast<size_t>(dataIndex)), *this);
  return &cell;
}

}  // namespace magpie

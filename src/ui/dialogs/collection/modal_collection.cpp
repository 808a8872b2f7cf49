/*
 * Shows the event record without changing it. Initialize starts three independent parts: a
 * countdown driven by the tick service, the pictures of the current season's agents, and the
 * progress bar with the list of cards. The last two load in their own coroutines, so they may
 * finish in either order. The list works through the delegate methods, which read _data,
 * _playerAgentData and _cellView; SetupCards fills all three before it sets the delegate and
 * reloads.
 */
#include "ui/dialogs/collection/modal_collection.h"

#include <array>

#include "engine/scene/template.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/scrolling/list_cell.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/loading/game_loader.h"
#include "foundation/tick/time_update_service.h"
#include "player_state/data_manager.h"
#include "player_state/events/player_event_zereve_data.h"
#include "player_state/require_table.h"
#include "player_state/tables/collection_data.h"
#include "player_state/time_manager.h"
#include "ui/dialogs/collection/card_item_view.h"
#include "ui/dialogs/collection/collection_card_item_view.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr float CELL_HEIGHT = 300;
constexpr float FULL_BAR_WIDTH = 850;
constexpr Vec2 AGENT_BOX{180, 180};

// Looks the record up on each call, so code that resumes after a wait reads its current state.
const PlayerEventZereveData& EventRecord() {
  return Singleton::Of<DataManager>().Level.EventZereveData;
}

}  // namespace

void ModalCollection::OnCreated() {
  _buttonClose = Find<Button>("buttonClose");
  _buttonInfo = Find<Button>("buttonInfo");
  _rectFiller = Find<RectTransform>("rectFiller");
  _imageFirstAgent = Find<Image>("imageFirstAgent");
  _imageSecondAgent = Find<Image>("imageSecondAgent");
  _imageThirdAgent = Find<Image>("imageThirdAgent");
  _textTime = Find<Text>("textTime");
  _textPoint = Find<Text>("textPoint");
  _scrollRect = Find<ScrollRect>("listScroller");
  _listScroller = Find<ListScroller>("listScroller");
}

Task<> ModalCollection::Initialize(ViewArgs /*args*/) {
  UIExtension::AddListener(_buttonClose, [this] { UIExtension::CloseModal(*this).Forget(); });
  UIExtension::AddListener(_buttonInfo, nullptr);
  _endTime = EventRecord().EndTime;
  // The call also writes the text, so a season that is already over still shows its time. In that
  // case nothing is registered and _tick stays empty.
  if (ShowTimeLeft()) {
    _tick = SingleBehaviour::Of<GameManager>().TimeUpdateService();
    _tick->Register(*this);
  }
  SetupSeasonAgents().Forget();
  SetupCards().Forget();
  return {};
}

void ModalCollection::OnDisable() {
  // May follow the Unregister in UpdateAtFixedInterval, so one registration can be removed twice.
  if (_tick) _tick->Unregister(*this);
}

Task<> ModalCollection::UpdateAtFixedInterval() {
  // The text was refreshed by the call just made, so the final value is on screen when the ticking
  // stops.
  if (!ShowTimeLeft()) _tick->Unregister(*this);
  return {};
}

bool ModalCollection::ShowTimeLeft() {
  const auto& time = Singleton::Of<TimeManager>();
  const auto seconds = time.GetCountDownToEnd(_endTime);
  _textTime->SetText(time.GetTimeForDisplay(seconds));
  return seconds > 0;
}

Task<> ModalCollection::SetupSeasonAgents() {
  const auto collection = co_await RequireTable<CollectionData>();
  const std::vector<CollectionData::Entry> agents = collection->GetAgents(EventRecord().Season);
  const std::array pictures{_imageFirstAgent, _imageSecondAgent, _imageThirdAgent};
  // A season without agents hides all three pictures.
  for (Image* picture : pictures) picture->SetActive(!agents.empty());
  for (size_t index = 0; index < agents.size(); ++index) {
    // The index is capped to stay within the array: a fourth agent has index 3, which becomes 2,
    // so it replaces the third in the last picture.
    Image& picture = *pictures[std::min(index, pictures.size() - 1)];
    UIExtension::FitViewPort(picture, co_await SpriteUtils::GetAgentSprite(agents[index].agentId), AGENT_BOX);
    // Looked up after the sprite has loaded, so the shade follows the state at that moment.
    const int* state = EventRecord().Agents.TryGet(agents[index].agentId);
    CardItemView::ShadeByState(picture, state ? *state : AgentState::LOCK);
  }
}

Task<> ModalCollection::SetupCards() {
  const int progress = EventRecord().Progress;
  _textPoint->SetNumber(progress);
  // Half of MAX_PROGRESS gives 0.5 * 850 = 425. The clamp keeps progress beyond the maximum from
  // stretching the bar past its full width, while the number above shows the real value. The cast
  // avoids an integer division, which would drop the fraction.
  _rectFiller->SetSize(
      Axis::Horizontal,
      Clamp01(static_cast<float>(progress) / PlayerEventZereveData::MAX_PROGRESS) * FULL_BAR_WIDTH);
  // A copy, so that cells filled later while scrolling all show the states from when the dialog
  // opened.
  _playerAgentData = EventRecord().Agents;
  _cellView = co_await GameLoader::Load<Template>(ConstantUI::COLLECTION_CARDS_ITEM_VIEW);

  _data.clear();
  const auto collection = co_await RequireTable<CollectionData>();
  for (const auto& [agentId, entry] : collection->data) {
    // Starts a row only when there is an agent to put in it, so none is empty: ten agents give
    // rows of 4, 4 and 2.
    if (_data.empty() || _data.back().itemIds.size() == CollectionItemData::CARDS_PER_ROW)
      _data.emplace_back();
    _data.back().itemIds.push_back(agentId);
  }

  // Set only now, when the rows, the states and the template are ready for the scroller to ask
  // for.
  _listScroller->SetDelegate(this);
  _scrollRect->SetEnabled(false);
  _listScroller->ReloadData(0);
  _scrollRect->SetEnabled(true);
}

int ModalCollection::GetNumberOfCells(ListScroller& /*scroller*/) {
  // Zero without a template, because GetCellView dereferences it.
  return _cellView ? static_cast<int>(_data.size()) : 0;
}

float ModalCollection::GetCellViewSize(ListScroller& /*scroller*/, int /*dataIndex*/) {
  return CELL_HEIGHT;
}

ListCell* ModalCollection::GetCellView(ListScroller& scroller, int dataIndex, int /*cellIndex*/) {
  auto& cell = dynamic_cast<CollectionCardItemView&>(scroller.GetCellView(*_cellView));
  // A cell may have shown another row before, so Setup goes through all its cards again. The at()
  // throws for an index outside the rows.
  cell.Setup(_data.at(static_cast<size_t>(dataIndex)), _playerAgentData);
  return &cell;
}

}  // namespace magpie

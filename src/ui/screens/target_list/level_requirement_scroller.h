// The strip of what is to be found, a cell for each kind of object, with those nearest to completion first.
// It stands on the node of its ScrollRect and ListScroller.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/scrolling/list_scroller_delegate.h"
#include "player_state/progress/level_object_requirement_data.h"
#include "ui/screens/target_list/requirement_data.h"

namespace magpie {

class LevelManager;
class LevelRequirementItemView;
class ScrollRect;
class TargetFlyingItem;
class Template;

class LevelRequirementScroller final : public Component, public ListScrollerDelegate {
public:
  // Lists the targets of the level being played; nothing happens for a type of level that has no list. Fails
  // with std::runtime_error when the cells' template does not load.
  Task<> Initialize(int levelType);
  // Other requirements, for a list that has been initialised.
  void LoadData(std::vector<LevelObjectRequirementData> requirements);
  // Counts and sorts anew, and goes back to the start. Nothing happens without requirements.
  void ReloadData();
  // From that share of the list's way.
  void ReloadScroller(float scrollPos);

  // The cells stay unseen until this has popped them in, one after another. Only the first call does
  // anything.
  Task<> PlayAnimation();

  // -1 for an object without a row.
  int GetTargetFlyingItemIndex(int objectId) const;
  // Scrolls the object's cell into view and gives its landing point; null when there is no such cell or the
  // list is hidden or gone. It is never cancelled.
  Task<Handle<TargetFlyingItem>> GetTargetFlyingItem(int objectId);

  int GetNumberOfCells(ListScroller& scroller) override;
  float GetCellViewSize(ListScroller& scroller, int dataIndex) override;
  ListCell* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) override;

private:
  void OnCreated() override;
  LevelRequirementItemView* FirstWaitingCell() const;

  ListScroller* _listScroller = nullptr;
  ScrollRect* _scrollRect = nullptr;
  std::optional<std::vector<LevelObjectRequirementData>> _requirements;
  std::vector<RequirementData> _requirementData;
  bool _playedAnimation = false;
  std::shared_ptr<Template> _cellTemplate;
  Handle<LevelManager> _levelManager;
};

}  // namespace magpie

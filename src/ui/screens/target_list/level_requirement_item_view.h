// A cell of the target list: an object's icon, the count of those found, which turns into a done mark, and a
// bubble with its name that a press opens. A recycled cell keeps nothing of its last row.
#pragma once

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/ui/scrolling/list_cell.h"
#include "foundation/messaging/subscription.h"
#include "ui/screens/target_list/requirement_data.h"

namespace magpie {

class Animator;
class Button;
class CanvasGroup;
class Image;
class LevelManager;
class RectTransform;
class TargetFlyingItem;
class Text;

class LevelRequirementItemView final : public ListCell {
public:
  // Before the list's entry animation the cell stays unseen, and deaf, until its own PlayAnimation.
  void SetData(const RequirementData& data, Handle<LevelManager> levelManager, bool playedAnimation);
  bool IsWaitingForAnimation() const { return _isWaitingForAnimation; }
  // Ends as cancelled when the cell gets another row meanwhile.
  Task<> PlayAnimation();

  magpie::TargetFlyingItem& TargetFlyingItem() const { return *_targetFlyingItem; }

private:
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetupUI(bool playedAnimation);
  Task<> SetupIcon();
  void SetupProgress();
  void SetupDone(int progress);
  void InitListener();
  void Dispose();
  Task<> UpdateProgress(int objectId);

  Task<> OnSelect();
  Task<> OnDeselect();
  void CloseInfo(int id);
  void KeepInfoOnScreen() const;
  void ResetInfo();

  Button* _btnSelect = nullptr;
  Node* _frameInfo = nullptr;
  RectTransform* _bubble = nullptr;
  Node* _iconDone = nullptr;
  Image* _imgIcon = nullptr;
  Node* _counter = nullptr;
  Text* _textProgress = nullptr;
  Text* _textInfo = nullptr;
  magpie::TargetFlyingItem* _targetFlyingItem = nullptr;
  Animator* _animator = nullptr;
  Node* _rectIcon = nullptr;
  RectTransform* _rectInfo = nullptr;
  CanvasGroup* _cgInfo = nullptr;

  RequirementData _data;
  Handle<LevelManager> _levelManager;
  ISubscription _onOpenTargetInfo;
  ISubscription _onFlyingItemReached;
  Tween _entry;
  bool _isInfoShowing = false;
  bool _isBlockSelect = false;
  // Another cell or a drag asked the bubble to close while it was opening.
  bool _isCloseRequested = false;
  bool _isDone = false;
  bool _isSetup = false;
  bool _isWaitingForAnimation = false;
};

}  // namespace magpie

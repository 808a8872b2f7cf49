// Teaches the game on the first story level, one step after another, and owns the spotlight that the steps
// point with. The last completed step is saved, so a player who leaves goes on with the next one. It lives
// under the level root. However the tutorial ends (by its last step, an error, or the player leaving the
// level), the screen, the taps and the camera are the player's again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/utils/level_extension.h"

namespace magpie {

class ITutorialStep;
class SpriteRenderer;

class TutorialManager final : public Component {
public:
  static constexpr int LEVEL_TUTORIAL = LevelExtension::FIRST_STORY_LEVEL;

  // The steps' ids, which are saved.
  static constexpr int PICK_STEP = 0;
  static constexpr int TARGET_STEP = 1;
  static constexpr int PINCH_STEP = 2;
  static constexpr int BOOSTER_STEP = 3;

  // The sorting order, on the layer UI, of a part of the screen that a step shows above its shade.
  static constexpr int LIFTED_SORTING_ORDER = 5000;

  // A player who is past the first level gets no steps.
  void Initialize();
  bool IsShowingTutorial() const { return _isShowingTutorial; }

  // Each starts the first step from here on that can show, without waiting for it, or ends the tutorial.
  Task<> ShowTutorial();
  Task<> NextTutorial();
  void CompleteTutorial();

  // The spotlight keeps its place and size on the screen should the camera still be moving. The size is in
  // world units at the zoom at which a level opens.
  Task<> ShowFocus(Vec2 worldPosition, Vec2 size);
  Task<> HideFocus();
  // Where in the world the spotlight is now.
  Vec2 FocusPosition() const;

  // Whether the scene takes taps, and the camera drags and pinches.
  static void AllowTaps(bool isAllowed);
  static void AllowCamera(bool isAllowed);

private:
  void OnCreated() override;
  void LateUpdate() override;
  void OnDisable() override { Abandon(); }

  void ShowFirstPossibleStep();
  // Ends a running tutorial without reporting it as completed.
  void Abandon();
  void PlaceSpotlight() const;

  Node* _spotlight = nullptr;
  Node* _circleMask = nullptr;
  SpriteRenderer* _blackMask = nullptr;
  Vec2 _focusOnCanvas{0};
  size_t _currentStep = 0;
  bool _isShowingTutorial = false;
  // A step has been shown in this run.
  bool _enableShowTutorial = false;
  std::vector<std::shared_ptr<ITutorialStep>> _steps;
  CancellationToken _level;
};

}  // namespace magpie

// What every mode of play has in common: finding the level's table row and layout, building its scene, and
// answering for its progress. The level manager makes one controller for each level and drives it through the
// virtual hooks. Once the player has left the level, its tasks end at their next wait and it opens no dialog.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/navigation/view_args.h"
#include "foundation/constants/booster_type.h"
#include "player_state/progress/player_progress_data.h"
#include "player_state/tables/level_data.h"

namespace magpie {

class LevelBoundController;
class LevelManager;
class LevelObject;
class Node;
class ScriptableLevelData;

class BaseLevelController : public Object {
public:
  // From the opening of the clouds until play begins.
  static constexpr int OPENING_GLIDE_FRAMES = 60;

  BaseLevelController(int abLevelId, int level, int levelType, magpie::LevelManager& levelManager);

  // Builds the screen and the scene; an uninitialised controller only shows its coming-soon toast. Fails when
  // a template is missing.
  virtual Task<> LoadLevel() = 0;
  // Finds the table row, the layout and the mode's progress. False, with the reason in the error log, when
  // one of them is missing.
  virtual Task<bool> Initialize();
  virtual Task<> LoadTargetObjects(std::shared_ptr<PlayerProgressData> data);
  virtual Task<> LoadObject(LevelObjectData objectData, Handle<Node> parent);
  // True when the object is found by this.
  virtual bool CollectObject(LevelObject& /*object*/) { return false; }
  virtual void OnActiveBooster(BoosterType /*boosterType*/) {}
  virtual void OnDeactiveBooster(BoosterType /*boosterType*/) {}
  virtual void OnStartLevel(int /*requirementNumber*/, int /*levelInterval*/) {}
  virtual void OnTimeUp() {}
  virtual void OnCompleted() {}
  // Null when nothing can be found now.
  virtual Handle<LevelObject> GetRandomObjectInBound();

  virtual void ShowComingSoon() const;
  // False in a mode whose camera does not glide from area to area.
  virtual bool PrepareGlideToArea() { return false; }
  // For a mode that is won area by area.
  virtual bool HasNextArea() const { return false; }
  virtual void OpenNextArea() {}

  // Without a progress, or without a scene, these answer nothing, 0 or an empty text.
  const PlayerProgressData* Progress() const { return levelProgressData.get(); }
  std::optional<std::vector<LevelObjectRequirementData>> GetRequirementData() const;
  int GetRemainObjectNumber(int objectId) const;
  int GetRemainTargetNumber() const;
  int GetLevelRequirementNumber() const;
  // "found/required".
  std::string GetProgressObject(int objectId) const;
  Vec2 GetBounderCenter() const;
  Vec2 GetCenterOfAreaBounder(int areaId) const;
  // Whether the layout has such an area; never before the scene has loaded.
  bool HasArea(int areaId) const;
  std::vector<Handle<LevelObject>> GetAllObjectsInBound() const;

  int MapId = 0;
  int ABMapId = 0;

protected:
  // The progress to play with, once the layout is there: a fresh one unless the mode saves its own.
  virtual std::shared_ptr<PlayerProgressData> ObtainProgress();
  virtual int FindsAtOnce() const { return 1; }

  // The screen, the background and the targets. False, after the toast, when the controller is uninitialised.
  Task<bool> LoadScene();
  Task<> LoadScreenGameplay();
  Task<> LoadBackground();
  // Places an object without registering it.
  Task<Handle<LevelObject>> PlaceObject(LevelObjectData objectData, Handle<Node> parent);
  void AddObjectOnMap(int idOnMap, LevelObject& object);
  void OpenAllAreas();

  // Takes the object off the progress; false when it is not on it.
  bool TakeFromProgress(const LevelObject& object);
  // Takes it out of the scene's sets and announces that.
  void RemoveObject(const LevelObject& object);
  // Both, for a mode that saves nothing.
  bool CollectUnsaved(const LevelObject& object);
  // Saves the progress of a story or match map. The last find completes the level in the same write, so that
  // leaving before its icon has landed loses nothing.
  void SaveProgress();

  // These wait for other dialogs to come or go.
  void OpenDialog(const char* key, ViewArgs args = {}) const;
  void OpenWinDialog(const char* key, ViewArgs args = {}) const;

  int levelId;
  int ABLevelId;
  int LevelType;
  magpie::LevelManager& LevelManager;
  // Cancelled when the player leaves this level.
  const CancellationToken levelToken;
  bool isInitialized = false;
  LevelData::LevelEntry levelEntry;
  std::shared_ptr<PlayerProgressData> levelProgressData;
  std::shared_ptr<const ScriptableLevelData> scriptableLevelData;
  Handle<LevelBoundController> levelBoundController;

private:
  Task<bool> LoadLayout();
  Task<> FitProgressToLayout();
  Task<Handle<Node>> Instantiate(std::string key, Handle<Node> parent);
};

}  // namespace magpie

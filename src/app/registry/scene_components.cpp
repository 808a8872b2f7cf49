/*
 * Pairs the component classes of foundation/ and gameplay/ with the text by which templates refer
 * to them. It only writes to the registry it is given, and the rows do not build on one another.
 */
#include "app/registry/registry.h"
#include "engine/scene/component_registry.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/authoring/level_object_design.h"
#include "gameplay/authoring/object_layer_handler.h"
#include "gameplay/bounds/fog.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/camera/input_controller.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/highlight_object_animation.h"
#include "gameplay/objects/level_object.h"
#include "gameplay/objects/skeleton_object_visual.h"
#include "gameplay/objects/sprite_object_visual.h"
#include "gameplay/objects/world_object_info.h"
#include "gameplay/tutorial/tutorial.h"
#include "gameplay/tutorial/tutorial_manager.h"

namespace magpie {

// Rows are alphabetical, unlike the headers, which follow the folders. The text is not checked
// against the type, so a renamed class needs its text and the templates changed together.
void AddSceneComponents(ComponentRegistry& registry) {
  registry.Add<AudioManager>("AudioManager");
  registry.Add<Fog>("Fog");
  registry.Add<GameManager>("GameManager");
  registry.Add<HighlightObjectAnimation>("HighlightObjectAnimation");
  registry.Add<InputController>("InputController");
  registry.Add<InputManager>("InputManager");
  registry.Add<LevelBoundController>("LevelBoundController");
  registry.Add<LevelManager>("LevelManager");
  // LevelObject comes from gameplay/objects, whereas LevelObjectDesign in the next row comes from
  // gameplay/authoring. They are separate components despite the shared prefix.
  registry.Add<LevelObject>("LevelObject");
  registry.Add<LevelObjectDesign>("LevelObjectDesign");
  registry.Add<ObjectLayerHandler>("ObjectLayerHandler");
  registry.Add<PoolManager>("PoolManager");
  registry.Add<SkeletonObjectVisual>("SkeletonObjectVisual");
  registry.Add<SpriteObjectVisual>("SpriteObjectVisual");
  // Distinct from ActivityTutorial, which is registered with the screen components.
  registry.Add<Tutorial>("Tutorial");
  registry.Add<TutorialManager>("TutorialManager");
  registry.Add<WorldObjectInfo>("WorldObjectInfo");
}

}  // namespace magpie

/*
 * Registers the engine's asset kinds and component types when an Engine is made, then runs each
 * frame as a fixed sequence over state reached through Current() and AppLocal. Step changes that
 * state and Draw turns what it left into the draw list, so Draw belongs after Step.
 */
#include "engine/engine.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/atlas.h"
#include "engine/assets/material.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/core/tween_state.h"
#include "engine/scene/animation/animation_set.h"
#include "engine/scene/animation/animator.h"
#include "engine/scene/animation/skeleton_animation.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider_2d.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenery.h"
#include "engine/scene/scenery_asset.h"
#include "engine/scene/sprite_mask.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/string_table.h"
#include "engine/text/world_text.h"
#include "engine/ui/toolkit.h"

namespace magpie {
namespace {

void AddAssetKinds(AssetStore& store) {
  store.AddKind("animation", AnimationSet::Decode);
  store.AddKind("atlas", Atlas::Decode);
  store.AddKind("audio", AudioClip::Decode);
  store.AddKind("font", Font::Decode);
  store.AddKind("material", Material::Decode);
  store.AddKind("scenery", SceneryAsset::Decode);
  store.AddKind("skeleton", Skeleton::Decode);
  store.AddKind("strings", StringTable::Decode);
  store.AddKind("template", Template::Decode);
}

void AddComponents(ComponentRegistry& registry) {
  registry.Add<Animator>("Animator");
  registry.Add<Camera>("Camera");
  registry.Add<Collider2D>("Collider2D");
  registry.Add<Scenery>("Scenery");
  registry.Add<SkeletonAnimation>("SkeletonAnimation");
  registry.Add<SpriteMask>("SpriteMask");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<WorldText>("WorldText");
  Toolkit::Register(registry);
}

}  // namespace

Engine::Engine() {
  AddAssetKinds(AssetStore::Current());
  AddComponents(ComponentRegistry::Current());
}

// The members are destroyed only after this body, so _scope still exists here. Tasks go first,
// because a waiting one may refer to objects that Clear frees.
Engine::~Engine() {
  AppLocal<RunningTasks>().DropAll();
  Scene::Current().Clear();
}

void Engine::Step() {
  Scene& scene = Scene::Current();
  FrameTime::BeginFrame();
  Input::Current().BeginFrame();
  AssetStore::Current().Update();
  Toolkit::HandleInput();
  scene.Update();
  // Tweens move after Update and waiting tasks resume after the tweens, so LateUpdate and Settle
  // work on the results of both within the same frame.
  AppLocal<TweenPlayer>().Update();
  AppLocal<WaitList>().ResumeEnded();
  scene.LateUpdate();
  Toolkit::Settle();
  // Comes last, so that the stages above have all run before destroyed objects are freed.
  scene.FreeDestroyed();
}

const DrawList& Engine::Draw() {
  Renderer::DrawAll(_drawList);
  return _drawList;
}

}  // namespace magpie

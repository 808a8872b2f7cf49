/*
 * Plays a shared skeleton without changing it. Configure must come first, as it loads the skeleton
 * and sizes the buffers; Play then ties each track to a bone's index and notes a start time. Each
 * Draw rebuilds the pose from the rest pose and the clock, so nothing has to be updated between
 * frames and no error builds up.
 */
#include "engine/scene/animation/skeleton_player.h"

#include "engine/assets/sprite.h"
#include "engine/core/frame_time.h"
#include "engine/render/draw_list.h"

namespace magpie {
namespace {

// False for a property that a bone does not have.
bool Move(Skeleton::Bone& bone, std::string_view property, float value) {
  // Values change the rest pose rather than replace it, so several tracks can share a property: a
  // rest x of 1 with tracks at 2 and 3 ends at 6.
  if (property == "x") {
    bone.position.x += value;
  } else if (property == "y") {
    bone.position.y += value;
  } else if (property == "rotation") {
    bone.rotation += value;
  } else if (property == "scale") {
    bone.scale *= value;
  } else if (property == "scaleX") {
    bone.scale.x *= value;
  } else if (property == "scaleY") {
    bone.scale.y *= value;
  } else if (property == "alpha") {
    bone.alpha *= value;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void SkeletonPlayer::Configure(const Attributes& attributes) {
  _skeleton = attributes.GetAsset<Skeleton>("skeleton");
  if (!_skeleton) attributes.Reject("skeleton");
  _skin = attributes.GetSprite("skin");
  // Play looks bones up by name in the pose, so it has to be filled before the first call.
  _pose = _skeleton->Bones();
  _boneToRoot.resize(_pose.size());
  if (attributes.Has("play")) Play(attributes.GetString("play"));
}

void SkeletonPlayer::Play(std::string_view animation, float headStart) {
  const AnimationState& state = _skeleton->Animations().State(animation);
  // Collected apart from _trackBones, so that a throw below leaves the current animation playing
  // with its own list.
  std::vector<size_t> trackBones;
  for (const Track& track : state.tracks) {
    const auto bone = std::ranges::find(_pose, track.Target(), &Skeleton::Bone::name);
    // Move serves as a trial here, to find an unknown property now and not while drawing. What it
    // does to _pose is undone when Pose copies the rest pose. An empty target finds the unnamed
    // root bone, and so moves the whole skeleton.
    if (bone == _pose.end() || !Move(*bone, track.Property(), track.ValueAt(0))) {
      throw std::runtime_error(_skeleton->Name() + " cannot animate " + track.Target() + "." +
                               track.Property());
    }
    trackBones.push_back(static_cast<size_t>(bone - _pose.begin()));
  }
  // Points into the skeleton, which _skeleton keeps alive.
  _state = &state;
  _trackBones = std::move(trackBones);
  // A head start of 2 puts the start 2 seconds into the past, so the first pose is already 2
  // seconds in.
  _startTime = FrameTime::Now() - headStart;
}

void SkeletonPlayer::Draw(DrawList& list, const Affine& toScreen, Color color, const Material* material,
                          bool inPixels) {
  Pose();
  for (const Skeleton::Part& part : _skeleton->Parts()) {
    const Sprite* sprite = part.sprite ? part.sprite : _skin;
    const auto bone = static_cast<size_t>(part.bone);
    // Pose has multiplied the parents' alpha in, so hiding a bone also hides the parts on its
    // descendants.
    if (!sprite || _pose[bone].alpha <= 0) continue;

    // At 100 pixels per unit, a sprite 50 pixels wide spans 0.5 units in the scene, and 0.5 * 100
    // = 50 in the interface. Only the sprite's rectangle is scaled; bone and part positions are
    // used as they stand.
    const float scale = inPixels ? sprite->pixelsPerUnit : 1;
    const Rect bounds = sprite->Bounds();
    list.AddSprite(*sprite, {bounds.min * scale, bounds.max * scale},
                   toScreen * _boneToRoot[bone] * part.toBone,
                   color * part.color * Color::White().WithAlpha(_pose[bone].alpha), material);
  }
}

// Goes from rest pose to tracks to matrices. The tracks must all be applied before the second
// loop, which passes each bone's result on to its children.
void SkeletonPlayer::Pose() {
  _pose = _skeleton->Bones();
  if (_state) {
    const float position = _state->Position(FrameTime::Now() - _startTime);
    for (size_t i = 0; i < _trackBones.size(); ++i) {
      const Track& track = _state->tracks[i];
      Move(_pose[_trackBones[i]], track.Property(), track.ValueAt(position));
    }
  }
  for (size_t i = 0; i < _pose.size(); ++i) {
    Skeleton::Bone& bone = _pose[i];
    _boneToRoot[i] = Affine::From(bone.position, bone.rotation, bone.scale);
    if (bone.parent == Skeleton::Bone::NO_PARENT) continue;
    const auto parent = static_cast<size_t>(bone.parent);
    // The parent's matrix stands on the left, so a point goes through the bone first and its
    // parent after. The parent comes earlier in the list and already includes its own ancestors;
    // likewise, alphas of 0.5 on three nested bones give 0.5, 0.25 and 0.125.
    _boneToRoot[i] = _boneToRoot[parent] * _boneToRoot[i];
    bone.alpha *= _pose[parent].alpha;
  }
}

}  // namespace magpie

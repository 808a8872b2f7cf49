// The pooled bubble over a found object: its picture, its name and how many of its kind are found. It has the
// same size on screen at every zoom and returns itself to the pool. From its first frame to its last it keeps
// on screen, clear of the gameplay screen's controls and of the other bubbles that show at the same time.
#pragma once

#include <optional>

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace magpie {

class SpriteRenderer;
class WorldText;
struct Sprite;

class WorldObjectInfo final : public Component {
public:
  void Show(int objectId, const Sprite* sprite, Vec2 worldPosition);

private:
  void OnCreated() override;
  void OnDisable() override;
  void SetDefault();
  void KeepInView(float scale) const;
  // Puts the tail below the frame, pointing down at the object, or above it, pointing up.
  void PointTail(bool isUp) const;
  // The height at which it rests, as near to the one asked for as the room allows.
  float FindRoom(float rest, float drop) const;
  // How far it may rise as it leaves.
  float RoomToLeave() const;
  // The world rectangle that it covers now and may still cover before it leaves.
  Rect Extent() const;
  Rect BoundsAt(Vec2 position) const;
  // The frame and the tail as they are drawn now, from the node's position.
  Rect Measure() const;
  Task<> Play();
  Task<> FadeIn();
  Task<> FadeOut();
  Tween FadeAndMove(float alpha, Vec2 position);
  void SetAlpha(float alpha);

  Node* _body = nullptr;
  SpriteRenderer* _tail = nullptr;
  SpriteRenderer* _iconObject = nullptr;
  SpriteRenderer* _frame = nullptr;
  WorldText* _textName = nullptr;
  WorldText* _textProgress = nullptr;
  // Where it rests.
  Vec2 _worldPosition{0};
  // What the screen's controls left of the view when it was shown.
  Rect _room;
  // The frame and the tail with half a gap around them, from the node's position.
  Rect _bounds;
  // Where it goes as it leaves, once it does.
  std::optional<Vec2> _leaveTo;
};

}  // namespace magpie

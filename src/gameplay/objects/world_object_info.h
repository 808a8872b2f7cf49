// The pooled bubble over a found object: its picture, its name and how many of its kind are found. It has the
// same size on screen at every zoom, keeps clear of the screen's sides, and returns itself to the pool.
#pragma once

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
  void SetDefault();
  void KeepInView(const Rect& view, float scale) const;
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
};

}  // namespace magpie

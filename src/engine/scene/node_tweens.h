// Tweens of a node's transform and of a sprite's alpha. Each is killed with its target.
#pragma once

#include <vector>

#include "engine/core/tween.h"

namespace magpie {

class Node;
class SpriteRenderer;

Tween DoMove(Node& node, Vec2 worldPosition, float duration);
Tween DoLocalMove(Node& node, Vec2 position, float duration);
Tween DoLocalMoveY(Node& node, float y, float duration);
Tween DoLocalPath(Node& node, std::vector<Vec2> points, float duration, int resolution = 10);
Tween DoScale(Node& node, Vec2 scale, float duration);
Tween DoScale(Node& node, float scale, float duration);
Tween DoLocalRotate(Node& node, float degrees, float duration);
Tween DoFade(SpriteRenderer& renderer, float alpha, float duration);

}  // namespace magpie

/*
 * Throws a fixed number of coloured pieces from the lower corners and moves them by hand each
 * frame. OnStart measures the rectangle before it launches anything, since both the corners and
 * the launch speeds come from it. Update then integrates drag, gravity, sway and spin per piece
 * and switches a piece off once it has dropped out below.
 */
#include "ui/dialogs/win/confetti.h"

#include <array>
#include <cmath>

#include "engine/assets/attributes.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/image.h"

namespace magpie {
namespace {

constexpr std::array<Color, 6> COLORS{{{1, 0.79f, 0.2f, 1},
                                       {0.96f, 0.31f, 0.28f, 1},
                                       {0.26f, 0.65f, 0.98f, 1},
                                       {0.37f, 0.8f, 0.23f, 1},
                                       {0.68f, 0.48f, 1, 1},
                                       {1, 0.55f, 0.75f, 1}}};
constexpr Vec2 PIECE_SIZE{18, 32};
// In widths and heights of the rectangle a second.
constexpr Vec2 SLOWEST_LAUNCH{0.1f, 1.8f};
// In a rectangle 1000 units wide, pieces leave sideways at 100 to 2300 units a second.
constexpr Vec2 FASTEST_LAUNCH{2.3f, 3.8f};
constexpr float MOST_SPIN = 320;
// Together with DRAG this caps the fall: the two balance at 1100 / 2.8, about 393 units a second.
constexpr float GRAVITY = 1100;
// The share of its speed that the air takes from a piece in a second.
constexpr float DRAG = 2.8f;
constexpr float FLIP_SPEED = 7;
constexpr float SWAY_SPEED = 70;

}  // namespace

void Confetti::Configure(const Attributes& attributes) {
  _count = attributes.GetInt("count", _count);
}

void Confetti::OnStart() {
  _area = RectTransform::Of(GetNode()).LocalRect();
  for (int index = 0; index < _count; ++index) Launch(index);
}

void Confetti::Launch(int index) {
  const bool isFromLeft = Random::Range(0, 2) == 0;
  Node& node = Node::Create("piece", &GetNode());
  node.SetLocalPosition({isFromLeft ? _area.min.x : _area.max.x, _area.min.y});
  RectTransform::Of(node).SetSize(PIECE_SIZE);
  auto& image = node.AddComponent<Image>();
  // Colours repeat in order, so piece 7 gets the same one as piece 1.
  image.SetPlainColor(COLORS[static_cast<size_t>(index) % COLORS.size()]);
  // Pieces fly over the dialog and must not catch taps meant for its buttons.
  image.SetRaycastTarget(false);

  const Vec2 launch{Random::Range(SLOWEST_LAUNCH.x, FASTEST_LAUNCH.x) * (isFromLeft ? 1.0f : -1.0f),
                    Random::Range(SLOWEST_LAUNCH.y, FASTEST_LAUNCH.y)};
  // The index serves as the starting phase, so that the pieces do not flip in step.
  _pieces.push_back({.node = &node,
                     .velocity = launch * (_area.max - _area.min),
                     .spin = Random::Range(-MOST_SPIN, MOST_SPIN),
                     .phase = static_cast<float>(index)});
}

void Confetti::Update() {
  const float delta = FrameTime::Delta();
  for (Piece& piece : _pieces) {
    Node& node = *piece.node;
    if (!node.IsActiveSelf()) continue;
    piece.velocity -= (piece.velocity * DRAG + Vec2(0, GRAVITY)) * delta;
    piece.phase += FLIP_SPEED * delta;
    // The sway shifts the position only and is not added to the velocity, so it does not build up.
    const Vec2 sway{std::sin(piece.phase / 2) * SWAY_SPEED, 0};
    node.SetLocalPosition(node.LocalPosition() + (piece.velocity + sway) * delta);
    node.SetLocalRotation(node.LocalRotation() + piece.spin * delta);
    // The height shrinks to nothing and turns negative as the cosine changes sign, which looks
    // like a sheet turning over.
    node.SetLocalScale({1, std::cos(piece.phase)});
    // Pieces start on the bottom edge itself, so the limit lies one piece height below it.
    if (node.LocalPosition().y < _area.min.y - PIECE_SIZE.y) node.SetActive(false);
  }
}

}  // namespace magpie

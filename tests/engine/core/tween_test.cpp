/*
 * Runs tweens on a single node frame by frame and checks its position, its scale and when the
 * tweens end. The expected values count on 60 steps to a second, so a changed duration needs
 * changed step counts too.
 */
#include "engine/core/tween.h"

#include "engine/scene/node.h"
#include "engine/scene/node_tweens.h"
#include "support/engine_fixture.h"

namespace magpie {
namespace {

class TweenTest : public EngineFixture {
protected:
  float Y() const { return node.LocalPosition().y; }

  Node& node = Node::Create("moved");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
  int completions = 0;
  DoLocalMoveY(node, 100, 1).SetRelative().SetDelay(0.5f).OnComplete([&] { ++completions; });
  Step(20);
  // This falls within the delay of 30 frames, so the tween must start from 10. At frame 60 half
  // its time is gone, and easing out has covered 75 of the 100.
  node.SetLocalPosition({0, 10});
  Step(40);
  EXPECT_NEAR(Y(), 85, 0.01);
  Step(30);
  EXPECT_EQ(Y(), 110);
  Step(30);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoOfFourLoopsEndsWhereItBegan) {
  const Tween bounce = DoLocalMoveY(node, 25, 0.175f).SetRelative().SetLoops(4, LoopType::Yoyo);
  // Four loops take 0.7 s, or 42 frames, though a single one ends between two frames, at 10.5.
  Step(41);
  EXPECT_TRUE(bounce.IsActive());
  Step();
  EXPECT_FALSE(bounce.IsActive());
  EXPECT_EQ(Y(), 0);
}

TEST_F(TweenTest, ARestartedTweenPlaysOnceMoreFromWhereTheValueIsThen) {
  const Tween move = DoLocalMoveY(node, 10, 0.5f).SetRelative().SetEase(Ease::Linear);
  move.Kill();
  for (const float start : {0, 10, 20}) {
    move.Restart();
    Step(15);
    EXPECT_NEAR(Y(), start + 5, 0.01);
    // The tween needs only 15 of these; the others show that it stops, as the next start is just
    // 10 higher.
    Step(30);
  }
}

TEST_F(TweenTest, ASequencePlaysItsStepsForwardsAndBackwards) {
  Tween::Sequence()
      .Append(DoLocalMoveY(node, 10, 0.5f).SetEase(Ease::Linear))
      .Append(DoLocalMoveY(node, 30, 0.5f).SetEase(Ease::Linear))
      .SetLoops(Tween::FOREVER, LoopType::Yoyo);
  for (const float expected : {5, 10, 20, 30, 20, 10, 5, 0, 5}) {
    Step(15);
    EXPECT_NEAR(Y(), expected, 0.01);
  }
}

TEST_F(TweenTest, AJoinedStepWaitsForTheDelayOfTheOneItJoins) {
  Tween::Sequence().Append(DoLocalMoveY(node, 1, 0.5f).SetDelay(1)).Join(DoScale(node, 2.0f, 0.25f));
  Step(59);
  EXPECT_EQ(node.LocalScale().x, 1);
  Step(16);
  EXPECT_EQ(node.LocalScale().x, 2);
}

TEST_F(TweenTest, APathIsWalkedEvenlyAndOneOfNoLengthStillEnds) {
  // The path is symmetric about x = 200, so half the time must give that x.
  DoLocalPath(node, {{0, 0}, {100, 50}, {300, 50}, {400, 0}}, 1).SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(node.LocalPosition().x, 200, 0.5);
  Step(30);
  EXPECT_EQ(node.LocalPosition(), Vec2(400, 0));

  const Tween still = DoLocalPath(node, {{3, 3}, {3, 3}, {3, 3}}, 0.5f);
  Step(15);
  EXPECT_EQ(node.LocalPosition(), Vec2(3));
  Step(15);
  EXPECT_FALSE(still.IsActive());
}

}  // namespace
}  // namespace magpie

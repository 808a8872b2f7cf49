/*
 * Plays two states of one animation on a child node, where the keys are pairs of time and value,
 * and checks what happens past the last key.
 */
#include "engine/assets/xml_element.h"
#include "engine/scene/animation/animation_set.h"
#include "engine/scene/animation/animator.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace magpie {
namespace {

using AnimationTest = EngineFixture;

TEST_F(AnimationTest, ALoopingStateWrapsAndAnyOtherHoldsItsLastKey) {
  AssetStore::Current().Add("moves", std::make_shared<AnimationSet>(XmlElement::Parse(R"(<animation>
    <state name="round" loop="true"><track target="hand" property="x" keys="0 0  1 60" ease="Linear"/></state>
    <state name="once"><track target="hand" property="x" keys="0 5  0.5 9"/></state></animation>)")));
  Node& root =
      Template(
          R"(<template><node><Animator animation="moves" play="round"/><node name="hand"/></node></template>)")
          .Instantiate();
  const Node& hand = *root.Find("hand");
  // At 60 frames a second this is 1.25 s, which wraps to 0.25 s and so to a quarter of 60.
  Step(75);
  EXPECT_NEAR(hand.LocalPosition().x, 15, 0.01);

  root.RequireComponent<Animator>().Play("once");
  // No frame has run since Play, which must therefore apply the first key itself.
  EXPECT_EQ(hand.LocalPosition().x, 5);
  Step(90);
  EXPECT_EQ(hand.LocalPosition().x, 9);
  EXPECT_THROW(root.RequireComponent<Animator>().Play("unknown"), std::runtime_error);
}

}  // namespace
}  // namespace magpie

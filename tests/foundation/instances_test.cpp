#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton_container.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

class Beacon : public Component {};

using SingleBehaviourTest = GameFixture;

TEST_F(SingleBehaviourTest, FindsTheOneInTheSceneAndMakesAnotherWhenThatIsDestroyed) {
  Node& placed = Node::Create("placed");
  const Beacon& first = placed.AddComponent<Beacon>();
  EXPECT_EQ(&SingleBehaviour::Of<Beacon>(), &first);
  EXPECT_EQ(placed.Name(), "[Singleton] Beacon");
  EXPECT_EQ(Scene::Current().Roots().size(), 1U);

  placed.Destroy();
  const Beacon& made = SingleBehaviour::Of<Beacon>();
  EXPECT_NE(&made, &first);
  EXPECT_EQ(made.GetNode().Name(), "[Singleton] Beacon");
  EXPECT_EQ(&SingleBehaviour::Of<Beacon>(), &made);
  EXPECT_EQ(Scene::Current().Roots().size(), 1U);
}

TEST(SingletonContainerTest, KeepsTheFirstOfEachExactType) {
  SingletonContainer<Component> container;
  const Component* first = container.TryGetOrAdd(std::make_unique<Beacon>());
  EXPECT_FALSE(container.TryAdd(std::make_unique<Beacon>()));
  EXPECT_FALSE(container.TryAdd(nullptr));
  EXPECT_EQ(container.TryGet<Beacon>(), first);
  EXPECT_FALSE(container.Contains<Component>());
}

}  // namespace
}  // namespace magpie

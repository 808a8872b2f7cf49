/*
 * Checks that asking for an instance by type finds or makes one and then keeps returning it.
 * Components are looked up in the scene first, while plain objects can come from a factory passed
 * along. The container is tested alone, without a game.
 */
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/instances/singleton_container.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

class Beacon : public Component {};

using SingleBehaviourTest = GameFixture;

TEST_F(SingleBehaviourTest, FindsTheOneInTheSceneAndMakesAnotherWhenThatIsDestroyed) {
  Node& placed = Node::Create("placed");
  const Beacon& first = placed.AddComponent<Beacon>();
  // The existing node is adopted and renamed, not duplicated.
  EXPECT_EQ(&SingleBehaviour::Of<Beacon>(), &first);
  EXPECT_EQ(placed.Name(), "[Singleton] Beacon");
  EXPECT_EQ(Scene::Current().Roots().size(), 1U);

  placed.Destroy();
  // Destroy counts at once, without a frame in between.
  const Beacon& made = SingleBehaviour::Of<Beacon>();
  EXPECT_NE(&made, &first);
  EXPECT_EQ(made.GetNode().Name(), "[Singleton] Beacon");
  EXPECT_EQ(&SingleBehaviour::Of<Beacon>(), &made);
  EXPECT_EQ(Scene::Current().Roots().size(), 1U);
}

TEST_F(SingleBehaviourTest, EveryFormGivesTheSameInstances) {
  struct Counter {
    int value = 0;
  };
  const Counter& made = Singleton::Of<Counter>([] { return std::make_unique<Counter>(7); });
  // An instance exists by now, so the 8 of this factory is not used.
  EXPECT_EQ(Singleton::Of<Counter>([] { return std::make_unique<Counter>(8); }).value, 7);
  EXPECT_EQ(&std::get<1>(Singleton::Of<std::string, Counter>()), &made);

  // Asking for the base type finds the beacon, as it is a Component too.
  const auto [beacon, any] = SingleBehaviour::Of<Beacon, Component>();
  EXPECT_EQ(&beacon, &any);
}

TEST(SingletonContainerTest, KeepsTheFirstOfEachExactType) {
  SingletonContainer<Component> container;
  const Component* first = container.TryGetOrAdd(std::make_unique<Beacon>());
  EXPECT_FALSE(container.TryAdd(std::make_unique<Beacon>()));
  EXPECT_FALSE(container.TryAdd(nullptr));
  EXPECT_EQ(container.TryGet<Beacon>(), first);
  // Unlike the scene lookup, the container goes by exact type: a Beacon is not found as Component.
  EXPECT_FALSE(container.Contains<Component>());
}

}  // namespace
}  // namespace magpie

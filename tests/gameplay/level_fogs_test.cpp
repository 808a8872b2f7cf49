#include "gameplay/level/level_fogs.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "gameplay/bounds/fog.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using LevelFogsTest = GameFixture;

// A story level opens its areas while the pieces are still being rented; none of them may cover an open area.
TEST_F(LevelFogsTest, APieceThatComesAfterItsAreaOpenedArrivesLifted) {
  Node& root = Node::Create("level");
  LevelFogs fogs;
  const Task<> rent = fogs.Rent(&root, true, {});
  ASSERT_FALSE(rent.IsDone());
  fogs.DeactiveImmediate(1);
  fogs.DeactiveImmediate(3);
  Await(rent);

  const auto pieces = root.GetComponentsInChildren<Fog>();
  ASSERT_EQ(pieces.size(), 4U);
  EXPECT_EQ(std::ranges::count_if(pieces, &Fog::IsActiveAndEnabled), 2);

  // The next level begins with every area covered again.
  fogs.Return();
  Await(fogs.Rent(&root, true, {}));
  EXPECT_EQ(std::ranges::count_if(root.GetComponentsInChildren<Fog>(), &Fog::IsActiveAndEnabled), 4);
  fogs.Return();
}

}  // namespace
}  // namespace magpie

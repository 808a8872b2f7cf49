/*
 * Rents and returns copies of a small template through the pool manager and checks which instance
 * comes back and in what state. OnStarted adds the template under the key "item" before a test
 * body asks for it, and Rent() waits for the manager's task, so the tests read as plain calls.
 */
#include "foundation/pools/pool_manager.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"
#include "foundation/instances/single_behaviour.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

class PoolManagerTest : public GameFixture {
protected:
  void OnStarted() override {
    AssetStore::Current().Add("item",
                              std::make_shared<Template>(R"(<template><node name="item"/></template>)"));
  }

  static PoolManager& Pools() { return SingleBehaviour::Of<PoolManager>(); }
  Handle<Node> Rent() { return Await(Pools().Rent("item")); }
};

TEST_F(PoolManagerTest, HandsReturnedInstancesOutAgainOnceEachOldestFirst) {
  const Handle<Node> first = Rent();
  const Handle<Node> second = Rent();
  first->SetParent(&Node::Create("list"));
  Pools().Return("item", first);
  Pools().Return("item", second);
  Pools().Return("item", first);

  // The second return of first adds nothing, so two instances are idle. A reused one comes out
  // inactive and under the pool's node; whoever rents it must place and activate it. The third
  // rental finds the pool empty and gets a new, active instance.
  EXPECT_EQ(Rent(), first);
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_EQ(first->Parent(), &Pools().GetNode());
  EXPECT_EQ(Rent(), second);
  EXPECT_TRUE(Rent()->IsActiveSelf());
}

TEST_F(PoolManagerTest, NeverHandsOutADestroyedInstance) {
  const Handle<Node> destroyedInUse = Rent();
  const Handle<Node> destroyedIdle = Rent();
  // One instance dies before its return and the other while it lies idle, so both the return and
  // the next rental meet a dead handle.
  destroyedInUse->Destroy();
  Pools().Return("item", destroyedInUse);
  Pools().Return("item", destroyedIdle);
  destroyedIdle->Destroy();
  EXPECT_TRUE(Rent());
}

TEST_F(PoolManagerTest, AnInstanceGoesToThePoolOfTheKeyItIsReturnedUnder) {
  const Handle<Node> instance = Rent();
  Pools().Return("other", instance);
  EXPECT_EQ(Pools().GetPool("other")->Template.Source, "other");
  EXPECT_EQ(Await(Pools().Rent("other")), instance);
  // The instance now belongs to "other", so the pool of "item" is empty and makes a new one.
  EXPECT_NE(Rent(), instance);
}

TEST_F(PoolManagerTest, WithoutAutomaticPoolsOnlyMadePoolsServe) {
  Template(R"(<template><node><PoolManager autoCreatePoolIfNotExist="false"/></node></template>)")
      .Instantiate();
  EXPECT_EQ(Pools().GetPool("item"), nullptr);
  EXPECT_THROW(Await(Pools().Rent("item")), std::runtime_error);
}

TEST_F(PoolManagerTest, TrimsTheOldestIdleInstances) {
  const Handle<Node> older = Rent();
  const Handle<Node> newer = Rent();
  Pools().Return("item", older);
  Pools().Return("item", newer);
  // Of the two idle instances one goes, and it is the one returned first.
  Pools().ReleaseInstances("item", 1);
  EXPECT_FALSE(older);
  EXPECT_EQ(Rent(), newer);
}

TEST_F(PoolManagerTest, RentingFailsForAMissingTemplateAndCanBeCancelled) {
  EXPECT_THROW(Await(Pools().Rent("missing")), std::runtime_error);

  CancellationSource source;
  const auto renting = Pools().Rent("advert_banner", source.Token());
  // No frame runs between the request and the cancel, so the rental is still pending here.
  source.Cancel();
  EXPECT_THROW(Await(renting), TaskCancelled);
  EXPECT_TRUE(Pools().GetNode().Children().empty());
}

}  // namespace
}  // namespace magpie

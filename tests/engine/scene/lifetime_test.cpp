// What happens to tasks, tweens, handles and hooks when nodes come and go.
#include <gmock/gmock.h>

#include "engine/assets/attributes.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_fixture.h"

namespace magpie {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes its hooks to the log.
class Probe : public Component {
public:
  // Destroys its own node halfway and goes on, so the child may be read at the end only because
  // the running task keeps both nodes in memory.
  Task<> CloseThenReadChild() {
    const Node* child = Find("child");
    co_await DelayFrame(1);
    GetNode().Destroy();
    co_await DelayFrame(5);
    Note("still sees " + child->Name());
  }

  // The note is written only if the tween reaches its end; a tween cut short must cancel the task
  // at the line before.
  Task<> Slide() {
    co_await DoLocalMoveY(GetNode(), 1, 1);
    Note("arrived");
  }

  // Lets a test change the hierarchy from inside Destroy(), while the hooks are running.
  std::function<void()> onDisable;

private:
  void Note(const std::string& what) const { Log::Info(GetNode().Name() + " " + what); }

  void OnCreated() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisable() override {
    Note("disabled");
    if (onDisable) onDisable();
  }
  void OnDestroy() override { Note("destroyed"); }
};

class LifetimeTest : public EngineFixture {
protected:
  // Templates name components by their registered name, so this has to happen before the first
  // Build().
  LifetimeTest() { ComponentRegistry::Current().Add<Probe>("Probe"); }

  static Node& Build(const std::string& nodes) {
    return Template("<template>" + nodes + "</template>").Instantiate();
  }
  static Probe& BuildProbe() {
    return Build(R"(<node name="a"><Probe/><node name="child"/></node>)").RequireComponent<Probe>();
  }
};

// A child is created before its parent but destroyed after it. Switching the node off and on
// repeats the enabling but not the start, and the node that was never active hears nothing between
// its creation and its destruction. The log is read without another frame, so Destroy() has to
// call the hooks itself.
TEST_F(LifetimeTest, HooksComeInOrderAndAnInactiveNodeIsOnlyCreated) {
  Node& root = Build(R"(<node name="a"><Probe/><node name="b" active="false"><Probe/></node></node>)");
  Step(2);
  root.SetActive(false);
  root.SetActive(true);
  Step();
  root.Destroy();
  EXPECT_THAT(log.Lines(), ElementsAre("b created", "a created", "a enabled", "a started", "a disabled",
                                       "a enabled", "a disabled", "a destroyed", "b destroyed"));
}

TEST_F(LifetimeTest, ATaskOutlivesItsDestroyedNodeAndThenFreesIt) {
  const Handle<Probe> probe = BuildProbe();
  probe->CloseThenReadChild().Forget();
  // The node is destroyed in the first frame and the task ends five frames later, in the sixth.
  // After three the handle is already empty, yet both nodes still count.
  Step(3);
  EXPECT_FALSE(probe);
  EXPECT_EQ(Node::Count(), 2);
  Step(3);
  EXPECT_TRUE(log.Contains("a still sees child"));
  EXPECT_EQ(Node::Count(), 0);
}

TEST_F(LifetimeTest, DestroyingEndsTweensAndDelayedCallsAndCancelsWhoWaits) {
  Probe& probe = BuildProbe();
  // The task is kept instead of forgotten so that its end can be checked. Cancelling has to finish
  // it without reporting an error.
  const Task<> slide = probe.Slide();
  probe.Invoke(500ms, [] { ADD_FAILURE() << "called after the end"; });
  Step(10);
  probe.GetNode().Destroy();
  // Long enough for the call due at frame 30 and the tween due at frame 60, had they survived.
  Step(120);
  EXPECT_TRUE(slide.IsDone());
  EXPECT_FALSE(log.Contains("arrived"));
  EXPECT_THAT(log.Errors(), ElementsAre());
  EXPECT_EQ(Node::Count(), 0);
}

TEST_F(LifetimeTest, ATweenMayDestroyItsOwnTargetInTheMiddleOfASequence) {
  Node& node = BuildProbe().GetNode();
  // The first step ends after 6 frames and destroys the node that the second would scale next. The
  // sequence has to end there instead of touching it.
  const Tween sequence = Tween::Sequence()
                             .Append(DoScale(node, 2.0f, 0.1f).OnComplete([&] { node.Destroy(); }))
                             .Append(DoScale(node, 3.0f, 0.1f));
  Step(30);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(Node::Count(), 0);
}

TEST_F(LifetimeTest, AChildHandedBackWhileItsParentIsDestroyedLivesOn) {
  Node& pool = Node::Create("pool");
  Probe& probe = BuildProbe();
  const Handle<Node> child = probe.GetNode().Find("child");
  // Runs while the parent is being destroyed; a child that has moved to another parent by then
  // must be spared.
  probe.onDisable = [&] { child->SetParent(&pool); };
  probe.GetNode().Destroy();
  Step();
  ASSERT_TRUE(child);
  EXPECT_TRUE(child->IsActiveInHierarchy());
}

// One template fails on a component that nobody registered, the other on a position that is no
// number. In the first the Probe comes before the fault, and the empty log shows that not even its
// creation hook has run.
TEST_F(LifetimeTest, ABrokenTemplateLeavesNothingBehind) {
  for (const char* nodes :
       {R"(<node><Probe/><node><Unknown/></node></node>)", R"(<node><node pos="1 x"/></node>)"}) {
    EXPECT_THROW(Build(nodes), std::runtime_error) << nodes;
    Step();
    EXPECT_EQ(Node::Count(), 0);
  }
  EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(LifetimeTest, ASceneLoadKeepsOnlyTheSurvivorsAndAFailedOneEverything) {
  AssetStore::Current().Add(
      "next", std::make_shared<Template>(R"(<template><node><node name="new"/></node></template>)"));
  const Handle<Node> passing = Node::Create("passing");
  Node::Create("lasting").SurviveSceneLoads();

  Scene::Current().Load("missing").Forget();
  Step();
  EXPECT_TRUE(passing);
  EXPECT_THAT(log.Errors(), testing::Each(HasSubstr("missing")));

  // Of the old roots only the one marked to survive remains. The template's outer node does not
  // become a root itself: its child "new" does.
  Scene::Current().Load("next").Forget();
  Step();
  std::vector<std::string> names;
  for (const auto& root : Scene::Current().Roots()) names.push_back(root->Name());
  EXPECT_THAT(names, ElementsAre("lasting", "new"));
}

}  // namespace
}  // namespace magpie

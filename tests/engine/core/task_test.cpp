/*
 * Steps frames by hand and checks how coroutine tasks wait, fail, join and are cancelled. The
 * small tasks at the top each add one behaviour, and the guard turns the end of a task into a text
 * that the tests can read.
 */
#include "engine/core/task.h"

#include <gmock/gmock.h>

#include "engine/core/frame_time.h"
#include "engine/core/wait.h"
#include "support/engine_fixture.h"

namespace magpie {
namespace {

using TaskTest = EngineFixture;
using testing::ElementsAre;

Task<int> After(int frames, int value, CancellationToken token = {}) {
  co_await DelayFrame(frames, std::move(token));
  co_return value;
}

Task<> FailAfter(int frames) {
  co_await DelayFrame(frames);
  throw std::runtime_error("broken");
}

Task<> Sleep(Seconds duration) {
  co_await Delay(duration);
}

// The text is written after the wait, so the string has to outlive the task. It stays empty if the
// wait ends in neither a result nor a std::exception.
Task<> AwaitGuarded(Task<> task, std::string* outcome) {
  try {
    co_await task;
    *outcome = "done";
  } catch (const std::exception& error) {
    *outcome = error.what();
  }
}

TEST_F(TaskTest, WaitsCountFramesAndScaledTime) {
  EXPECT_EQ(After(0, 7).Result(), 7);
  const Task<int> frames = After(3, 1);
  const Task<> time = Sleep(50ms);
  Step(2);
  EXPECT_FALSE(frames.IsDone() || time.IsDone());
  Step();
  EXPECT_TRUE(frames.IsDone() && time.IsDone());

  // With the scale at zero, waits for time stand still while waits for frames go on.
  FrameTime::SetScale(0);
  const Task<> frozen = Sleep(1ms);
  const Task<int> counted = After(10, 1);
  Step(10);
  EXPECT_FALSE(frozen.IsDone());
  EXPECT_TRUE(counted.IsDone());
}

TEST_F(TaskTest, AnErrorIsLoggedOnlyWhenNobodyAwaitsIt) {
  std::string outcome;
  AwaitGuarded(FailAfter(1), &outcome).Forget();
  Step();
  EXPECT_EQ(outcome, "broken");
  EXPECT_THAT(log.Errors(), ElementsAre());

  FailAfter(1).Forget();
  Step();
  EXPECT_THAT(log.Errors(), ElementsAre("broken"));
}

TEST_F(TaskTest, AJoinWaitsForAllBeforeItFails) {
  std::string outcome;
  AwaitGuarded(WhenAll(FailAfter(1), After(3, 0)), &outcome).Forget();
  // One part has already failed by now, but the join waits for the other until frame 3.
  Step(2);
  EXPECT_EQ(outcome, "");
  Step();
  EXPECT_EQ(outcome, "broken");
}

TEST_F(TaskTest, CancellationPassesErrorGuardsQuietly) {
  CancellationSource source;
  std::string outcome;
  const Task<> task = AwaitGuarded(After(100, 0, source.Token()), &outcome);
  source.Cancel();
  // A token taken after Cancel is not cancelled, so the source can be used again.
  const Task<int> later = After(1, 5, source.Token());
  Step();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(outcome, "");
  EXPECT_EQ(later.Result(), 5);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(TaskTest, StoppingTheApplicationFreesWaitingTasksWithoutResumingThem) {
  std::string outcome;
  AwaitGuarded(WhenAll(After(100, 0), Sleep(1s)), &outcome).Forget();
  // The four are the guard, the join and its two parts.
  EXPECT_EQ(AppLocal<RunningTasks>().Count(), 4);
  engine.emplace();
  // More frames than the longest wait: a task that was still alive would have written its outcome.
  Step(200);
  EXPECT_EQ(outcome, "");
  EXPECT_EQ(AppLocal<RunningTasks>().Count(), 0);
}

}  // namespace
}  // namespace magpie

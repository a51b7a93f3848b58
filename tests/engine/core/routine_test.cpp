/*
 * Checks when routines and delayed calls run, and what stops them: deactivation, an explicit stop,
 * destruction or a pause. The trace gets "<" when a noted routine begins and its text when the
 * wait is over, which tells a routine that never began from one cut short.
 */
#include "engine/core/time.h"
#include "support/world_test.h"

namespace carbox {
namespace {

class Routines : public WorldTest {
 protected:
  Routine Note(std::string text, float after) {
    trace += "<";
    co_await Seconds(after);
    trace += text;
  }

  Component& host = Spawn<Component>();
  std::string trace;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndNest) {
  const auto outer = [](Routine first, Routine second) -> Routine {
    co_await first;
    co_await second;
  };
  // Both inner routines are created here, but a body runs only once awaited, hence the single "<".
  host.StartRoutine(outer(Note("a", 1), Note("b", 1)));
  EXPECT_EQ(trace, "<");
  // A second is 60 frames: 59 are not enough, and the next one ends "a" and begins "b".
  Step(59);
  EXPECT_EQ(trace, "<");
  Step();
  EXPECT_EQ(trace, "<a<");
  RunFor(1);
  EXPECT_EQ(trace, "<a<b");
}

TEST_F(Routines, EndWithDeactivationWhileDelayedCallsGoOn) {
  host.StartRoutine(Note("routine", 1));
  host.Invoke(1, [&] { trace += "call"; });
  host.Invoke(
      1, [&] { trace += "cancelled"; }, "Other");
  host.CancelInvoke("Other");
  host.Object().SetActive(false);
  // On an inactive object the routine is refused with the id 0 and leaves no "<".
  EXPECT_EQ(host.StartRoutine(Note("late", 0)), 0u);
  RunFor(1);
  host.Object().SetActive(true);
  RunFor(1);
  EXPECT_EQ(trace, "<call");
}

TEST_F(Routines, SurviveDisablingAndStopOneByOne) {
  host.StartRoutine(Note("kept", 1));
  // Both routines run to their first wait before the stop, hence two "<".
  host.StopRoutine(host.StartRoutine(Note("stopped", 1)));
  host.SetEnabled(false);
  RunFor(1);
  EXPECT_EQ(trace, "<<kept");
}

TEST_F(Routines, MayDestroyTheirOwnObject) {
  // The pointers are parameters because a coroutine keeps copies of those, while captures would
  // live in the lambda object.
  const auto selfDestruct = [](Component* self, std::string* out) -> Routine {
    co_await NextFrame();
    // The running body goes on to its next wait and is never resumed. The delayed call goes with
    // the object.
    DestroyNow(self->Object());
    *out += "after";
    co_await NextFrame();
    *out += "never";
  };
  host.StartRoutine(selfDestruct(&host, &trace));
  host.Invoke(0.5f, [&] { trace += "never"; });
  RunFor(1);
  EXPECT_EQ(trace, "after");
}

TEST_F(Routines, OnlyRealTimeWaitsEndDuringAPause) {
  const auto real = [](std::string* out) -> Routine {
    co_await RealSeconds(1);
    *out += "real";
  };
  Time::SetScale(Time::kPausedScale);
  host.StartRoutine(Note("scaled", 1));
  host.StartRoutine(real(&trace));
  host.InvokeRepeating(0.5f, 0.5f, [&] { trace += "."; });
  RunFor(2);
  EXPECT_EQ(trace, "<real");
  Time::SetScale(1);
  // The repeating call fires at 0.5 and 1.0 s of scaled time, both before "scaled".
  RunFor(1.1f);
  EXPECT_EQ(trace, "<real..scaled");
}

}  // namespace
}  // namespace carbox

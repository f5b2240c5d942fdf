/*
 * Checks when coroutines wake, stop, start again and end. Start runs a routine at once up to its
 * first wait; frames or another Start carry it on, and it ends with the node or scene of the
 * component that started it.
 */
#include "engine_fixture.h"

namespace tolvaret {
namespace {

class RoutineTest : public EngineTest {
 protected:
  Routine Say(std::string word, Wait wait) {
    co_await wait;
    log.push_back(word);
  }
  Routine Count(double period) {
    for (;;) {
      ++count;
      co_await Seconds(period);
    }
  }

  Component& owner = Show().AddChild()->Add<Component>();
  int count = 0;
  Routine held;
};

TEST_F(RoutineTest, AFrameWakesTimedWaitsByDueTimeThenFrameWaitsThenTweensThenEndOfFrameWaits) {
  owner.Start(Say("end", EndOfFrame()));
  TweenScale(owner.node(), 2, 0).OnComplete([this] { log.emplace_back("tween"); });
  owner.Start(Say("zero", Seconds(0)));
  owner.Start(Say("late", Seconds(0.012)));
  owner.Start(Say("early", Seconds(0.004)));
  owner.Start(Say("tie", Seconds(0.004)));
  owner.Start(Say("another frame", Seconds(0.02)));
  Step();
  // A frame lasts about 0.0167 s, so 0.02 s is not due yet. Equal due times keep the order of
  // starting.
  EXPECT_THAT(log, ElementsAre("early", "tie", "late", "zero", "tween", "end"));
}

TEST_F(RoutineTest, WaitsShorterThanAFrameAddUpExactly) {
  owner.Start(Count(0.01));
  EXPECT_EQ(count, 1);
  Step(600);
  // Ten seconds hold 1000 waits, plus the count made at the start. Each wait runs from the time
  // the last one was due, not from the frame, or the remainders would be lost.
  EXPECT_EQ(count, 1001);
}

TEST_F(RoutineTest, AStoppedRoutineGoesOnAtOnceWhenStartedAgainAndItsOldWaitIsVoid) {
  const Routine routine = owner.Start(Count(1));
  Step(30);
  routine.Stop();
  EXPECT_FALSE(routine.Running());
  owner.Start(routine);
  // Starting a running routine changes nothing.
  owner.Start(routine);
  EXPECT_EQ(count, 2);
  // The old wait would have ended 30 frames in; the new one needs the full 60.
  Step(59);
  EXPECT_EQ(count, 2);
  Step();
  EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  // The lambda captures nothing and takes pointers as parameters, which are copied into the
  // coroutine's frame and outlive the call. The first wait gives the test time to fill held.
  const auto stopsItself = [](Routine* self, int* steps) -> Routine {
    co_await NextFrame();
    self->Stop();
    ++*steps;
    co_await NextFrame();
    ++*steps;
  };
  held = owner.Start(stopsItself(&held, &count));
  Step(5);
  EXPECT_EQ(count, 1);
  owner.Start(held);
  owner.Start(held);  // it has ended by now
  EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, AnAwaitedRoutineStopsAndGoesOnWithItsCaller) {
  const auto caller = [](Routine part, int* steps) -> Routine {
    co_await part;
    ++*steps;
  };
  held = owner.Start(caller(Say("part", Seconds(1)), &count));
  held.Stop();
  Step(120);
  EXPECT_THAT(log, ElementsAre());
  // Picks up the inner routine where it stood, skips the rest of its second, and then finishes the
  // caller, all without a frame.
  owner.Start(held);
  EXPECT_THAT(log, ElementsAre("part"));
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, RoutinesEndWithTheirNodeOrScene) {
  const auto destroys = [](NodeRef node, int* steps) -> Routine {
    co_await NextFrame();
    node->Destroy();
    co_await NextFrame();
    *steps = -1;
  };
  engine.Scene()->Add<Component>().Start(Say("old scene", Seconds(1)));
  engine.Persistent()->Add<Component>().Start(Say("persistent", Seconds(1)));
  held = owner.Start(destroys(owner.node(), &count));
  Step(3);
  // The routine destroyed its own node, so its second wait never returns and count stays 0.
  EXPECT_FALSE(held.Running());
  Show();
  Step(60);
  EXPECT_EQ(count, 0);
  EXPECT_THAT(log, ElementsAre("persistent"));
}

TEST_F(RoutineTest, ARoutineThatOutlivesTheNodeItWorksOnJustEnds) {
  const auto hides = [](NodeRef node) -> Routine {
    co_await Seconds(0.1);
    node->SetActive(false);
  };
  const NodeRef node = engine.Scene()->AddChild();
  held = owner.Start(hides(node));
  // The owner lives on, but the routine's reference is dead when it wakes. Using it ends the
  // routine quietly and does not throw out of Step.
  node->Destroy();
  Step(10);
  EXPECT_FALSE(held.Running());
}

TEST_F(RoutineTest, AnyOtherErrorLeavesTheFrameWithNothingCommitted) {
  const auto fails = [](Preferences* store) -> Routine {
    co_await NextFrame();
    store->Set("half a move", 1);
    store->Flush();
    throw std::runtime_error("broken");
  };
  owner.Start(fails(&device.preferences));
  EXPECT_THROW(Step(), std::runtime_error);
  // Flush alone commits nothing, so a frame that breaks off leaves no half-made move behind.
  EXPECT_TRUE(device.preferences.committed.empty());
}

}  // namespace
}  // namespace tolvaret

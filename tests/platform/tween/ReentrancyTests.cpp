// Callbacks that create, control and kill tweens, the running one and its sequence included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/tween/TweenClock.h"

namespace {

using tween::Ease;
using tween::LoopType;
using tween::Sequence;
using tweentest::Clock;
using Trace = std::vector<std::string>;

// A completes during the update at 0.25, and the tween made there must not be stepped in that same
// update. Its first step is one tick later, so by 0.5 it has had 0.25 x 64 = 16 updates and is at
// its end.
TEST(Reentrancy, TweenMadeInACallbackStartsOnTheNextUpdate) {
  Clock clock;
  float x = 0;
  int madeUpdates = 0;
  tween::Tween made;
  clock.Part("A", 0.25f).OnComplete([&] {
    clock.Mark("A-");
    made = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f)
               .SetEase(Ease::Linear)
               .OnUpdate([&] { ++madeUpdates; });
  });
  clock.RunTo(0.25);
  EXPECT_TRUE(made.IsActive());
  EXPECT_EQ(madeUpdates, 0);
  clock.RunTo(0.5);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_EQ(madeUpdates, 16);
}

TEST(Reentrancy, RunningTweenKillsItselfFromOnUpdate) {
  Clock clock;
  float x = 0;
  int updates = 0, kills = 0, completes = 0;
  // Declared before it is assigned, so that the callbacks can capture the handle by reference; it
  // is filled in by the time they run.
  tween::Tween self;
  self = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
             .SetEase(Ease::Linear)
             .OnUpdate([&] {
               // The value is written before OnUpdate runs, so the fourth step counts: x stays at
               // 4/64 = 0.0625. A plain Kill fires OnKill but not OnComplete.
               if (++updates == 4) self.Kill();
             })
             .OnComplete([&] { ++completes; })
             .OnKill([&] { ++kills; });
  clock.Run(2);
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_FLOAT_EQ(x, 0.0625f);
}

TEST(Reentrancy, StepCompleteCompletesTheRunningLoop) {
  Clock clock;
  float x = 0;
  int steps = 0, completes = 0;
  tween::Tween self;
  self = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f)
             .SetLoops(5, LoopType::Incremental)
             .SetEase(Ease::Linear)
             .OnStepComplete([&] {
               // The second pass ends with x = 2. Completing from here jumps over the remaining
               // passes to 5 x 1 = 5, and OnComplete must still fire just once although the tween
               // is in the middle of its own step.
               if (++steps == 2) self.Complete();
             })
             .OnComplete([&] { ++completes; });
  clock.Run(3);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(x, 5);  // completed: the end of the last pass
  EXPECT_FALSE(self.IsActive());
  // An upper bound, not an exact count: it leaves open how many skipped passes report a step.
  EXPECT_LE(steps, 4);
}

TEST(Reentrancy, OnCompleteRestartsTheTweenInsteadOfBeingKilled) {
  Clock clock;
  float x = 0;
  int completes = 0;
  tween::Tween self;
  self = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f)
             .SetEase(Ease::Linear)
             .OnComplete([&] {
               // Restarting from inside the completion must cancel the automatic kill that would
               // follow it. The third completion does not restart, so the tween then ends as
               // usual.
               if (++completes < 3) self.Restart();
             });
  clock.Run(2);
  EXPECT_EQ(completes, 3);
  EXPECT_FALSE(self.IsActive());
}

// A hide's completion deactivates the object, whose disable handler rewinds the very sequence
// that is running the completion; control then returns into that completion.
TEST(Reentrancy, NestedCompletionRewindsItsOwnSequence) {
  Clock clock;
  float pos = 0;
  Trace after;
  Sequence seq = Sequence::Create();
  auto move = tween::To([&] { return pos; }, [&](float v) { pos = v; }, 10.0f, 0.25f)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] {
                    // The replay completes this tween again; without this check it would rewind a
                    // second time and never reach after-move.
                    if (!after.empty()) return;  // only the first time
                    // Removed before the rewind, which is why "seq-" is missing from the replay's
                    // trace too.
                    seq.OnComplete(nullptr);
                    seq.Rewind();
                    after.push_back("rewound at " + std::to_string(static_cast<int>(pos)));
                    pos = 3;  // the completion goes on after the rewind
                  });
  seq.AppendCallback([&] { clock.Mark("begin"); })
      .Append(move)
      .AppendCallback([&] { clock.Mark("after-move"); })
      .OnComplete([&] { clock.Mark("seq-"); });
  clock.Run(1);
  EXPECT_EQ(after, Trace{"rewound at 0"});
  EXPECT_FLOAT_EQ(pos, 3);
  // The sequence must notice on return that it was rewound: it runs no further steps, stays alive
  // and is left paused until Play.
  EXPECT_EQ(clock.trace, Trace{"begin@0.0156"});  // nothing after the rewind
  EXPECT_TRUE(seq.IsActive());
  EXPECT_FALSE(seq.IsPlaying());
  seq.Play();
  clock.Run(1);
  EXPECT_FLOAT_EQ(pos, 10);
  // The rewind also went back past the first callback, so "begin" fires again. The clock keeps
  // counting: the replay starts after 1 s and the move ends 0.25 s into it.
  EXPECT_EQ(clock.trace, (Trace{"begin@0.0156", "begin@1.0156", "after-move@1.2500"}));
}

TEST(Reentrancy, CallbackStepCompletingItsSequenceFiresNothingTwice) {
  Clock clock;
  Sequence seq = Sequence::Create();
  seq.AppendCallback(clock.Marker("a"))
      .InsertCallback(0.125f, [&] {
        clock.Mark("b");
        // Completes the sequence while it is stepping through the callbacks at 0.125. The inner
        // call runs what is left, so the outer step must not run c, d or the completion again when
        // it resumes. The rest is stamped 0.1250 because it all happens inside this call.
        seq.Complete();
      })
      .InsertCallback(0.125f, clock.Marker("c"))
      .Insert(0, clock.Part("P", 0.5f))
      .AppendCallback(clock.Marker("d"))
      .OnComplete(clock.Marker("seq-"));
  clock.Run(1);
  EXPECT_EQ(clock.trace, (Trace{"a@0.0156", "P+@0.0156", "b@0.1250", "c@0.1250", "P-@0.1250",
                                "d@0.1250", "seq-@0.1250"}));
}

TEST(Reentrancy, NestedStartKillsTheSequence) {
  Clock clock;
  Sequence seq = Sequence::Create();
  int kills = 0;
  seq.Append(clock.Part("A", 0.25f))
      .Append(clock.Part("B", 0.25f).OnStart([&] {
        // Marked by hand, since this OnStart replaces the marker the part came with.
        clock.Mark("B+");
        // B starts in the same update in which A ends. The kill lands while the sequence is
        // starting its part, and the callback due at 0.5 must not run.
        seq.Kill();
      }))
      .AppendCallback(clock.Marker("never"))
      .OnKill([&] { ++kills; });
  clock.Run(1);
  EXPECT_EQ(clock.trace, (Trace{"A+@0.0156", "A-@0.2500", "B+@0.2500"}));
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST(Reentrancy, CallbackKillsATweenLaterInTheSameUpdate) {
  Clock clock;
  float y = 0;
  tween::Tween victim;
  clock.Part("A", 0.25f).OnComplete([&] { victim.Kill(); });
  // Made after A, so its turn in an update comes later. In the update at 0.25 A's completion kills
  // it before that turn, leaving 15 steps: 15/64 = 0.234375.
  victim = tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  clock.RunTo(0.25);
  EXPECT_FLOAT_EQ(y, 0.234375f);  // updated up to the frame before, not in the killing frame
  clock.Run(1);
  EXPECT_FLOAT_EQ(y, 0.234375f);
}

TEST(Reentrancy, CallbackReplacingItselfAndKillingEverything) {
  Clock clock;
  int first = 0, second = 0;
  tween::Tween self;
  self = clock.Part("A", 0.125f).SetLoops(3).OnStepComplete([&] {
    ++first;
    // The running function is being replaced, so it has to stay alive until it returns. The first
    // of the three passes calls the old one, the other two the new one.
    self.OnStepComplete([&] { ++second; });  // takes effect once this call returns
  });
  // Fires at 1 s, long after A has ended, and kills everything from within the manager's update,
  // the completing tween included.
  auto other = clock.Part("B", 1.0f).OnComplete([&] { tween::KillAll(); });
  clock.Run(2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(tween::Manager::ActiveCount(), 0u);
}

// Ending a tween from the callback that reports its end must do nothing more: neither the nested
// Complete nor Kill(true) may call back again or recurse.
TEST(Reentrancy, KillFromOnKillAndCompleteFromOnComplete) {
  Clock clock;
  int kills = 0, completes = 0;
  tween::Tween self;
  self = clock.Part("A", 0.125f)
             .OnComplete([&] {
               ++completes;
               self.Complete();
             })
             .OnKill([&] {
               ++kills;
               self.Kill(true);
             });
  clock.Run(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
}

}  // namespace

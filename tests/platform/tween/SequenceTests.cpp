/*
 * Checks sequences by what their parts do and when. Most tests build a sequence from a Clock's
 * parts and markers, run the clock, then compare its trace of "name@time" entries, in order, with
 * the expected one; Value(i) reads how far the i-th part has come. The other tests tween local
 * variables where start values or accumulation matter. Covered are placement, loops, early
 * completion and kill, nesting, rewind, and a sequence's own delay and ease.
 */
#include <gtest/gtest.h>

#include <functional>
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

// One row of the placement table. build fills an empty sequence; expected is the whole trace, so
// an extra, missing or reordered entry fails the row.
struct TimelineCase {
  const char* name;
  std::function<void(Clock&, Sequence&)> build;
  Trace expected;
};

// Where appended, joined and inserted parts start, and when callbacks run. Parts mark "+" when
// they start and "-" when they complete; times are seconds after the sequence was made.
TEST(Sequence, TimelinesPlaceTheirParts) {
  // The clock ticks in steps of 1/64 s, so something placed at 0 shows up on the first tick as
  // 0.0156, while the other times used here are whole numbers of ticks and appear exactly.
  const TimelineCase cases[] = {
      {"append after the end, the delay becoming a gap",
       [](Clock& c, Sequence& s) {
         // B is placed at A's end plus its own delay: 0.25 + 0.125 = 0.375.
         s.Append(c.Part("A", 0.25f)).Append(c.Part("B", 0.25f, 0.125f));
       },
       {"A+@0.0156", "A-@0.2500", "B+@0.3750", "B-@0.6250", "seq-@0.6250"}},
      {"join at the start of the previous part plus the joined delay",
       [](Clock& c, Sequence& s) {
         // The previous part's start includes its delay: A starts at 0.125, so B starts at 0.125 +
         // 0.125 = 0.25. A ends last and sets the length.
         s.Append(c.Part("A", 0.5f, 0.125f)).Join(c.Part("B", 0.25f, 0.125f));
       },
       {"A+@0.1250", "B+@0.2500", "B-@0.5000", "A-@0.6250", "seq-@0.6250"}},
      {"joined delays accumulate (0.125, 0.25, 0.375 start at 0.125, 0.375, 0.75)",
       [](Clock& c, Sequence& s) {
         s.Join(c.Part("A", 0.25f, 0.125f))
             .Join(c.Part("B", 0.25f, 0.25f))
             .Join(c.Part("C", 0.25f, 0.375f));
       },
       {"A+@0.1250", "A-@0.3750", "B+@0.3750", "B-@0.6250", "C+@0.7500", "C-@1.0000",
        "seq-@1.0000"}},
      {"insert at an absolute time",
       [](Clock& c, Sequence& s) {
         // Insert ignores the current end. C overlaps A, while B leaves a gap after A and
         // stretches the sequence to 0.75.
         s.Append(c.Part("A", 0.25f)).Insert(0.5f, c.Part("B", 0.25f)).Insert(0.125f, c.Part("C", 0.0625f));
       },
       {"A+@0.0156", "C+@0.1250", "C-@0.1875", "A-@0.2500", "B+@0.5000", "B-@0.7500",
        "seq-@0.7500"}},
      {"intervals before and after",
       [](Clock& c, Sequence& s) {
         // Prepending moves everything already placed: A shifts from 0.25 to 0.375, and the end
         // from 0.75 to 0.875.
         s.AppendInterval(0.25f).Append(c.Part("A", 0.25f)).AppendInterval(0.25f).PrependInterval(0.125f);
       },
       {"A+@0.3750", "A-@0.6250", "seq-@0.8750"}},
      {"callbacks appended, joined and inserted, in timeline order",
       [](Clock& c, Sequence& s) {
         // The joined callback takes A's start after its delay, 0.125, not the point where A was
         // appended. The inserted one is added later but runs earlier, because its place in time
         // decides.
         s.AppendCallback(c.Marker("first"))
             .Append(c.Part("A", 0.25f, 0.125f))
             .JoinCallback(c.Marker("joined"))
             .InsertCallback(0.0625f, c.Marker("inserted"))
             .AppendCallback(c.Marker("last"));
       },
       {"first@0.0156", "inserted@0.0625", "A+@0.1250", "joined@0.1250", "A-@0.3750",
        "last@0.3750", "seq-@0.3750"}},
      {"a nested sequence plays in its place and calls back inside",
       [](Clock& c, Sequence& s) {
         // This handle goes out of scope with the lambda, but the sequence plays on as a part of
         // s. Its time 0 lies at 0.25 of the outer one, and its own completion is reported before
         // the outer completion at the same instant.
         Sequence inner = Sequence::Create();
         inner.Append(c.Part("A", 0.25f)).AppendCallback(c.Marker("inner-cb")).OnComplete(c.Marker("inner-"));
         s.Append(c.Part("B", 0.25f)).Append(inner);
       },
       {"B+@0.0156", "B-@0.2500", "A+@0.2500", "A-@0.5000", "inner-cb@0.5000", "inner-@0.5000",
        "seq-@0.5000"}},
      {"an empty sequence completes on its first update",
       [](Clock&, Sequence&) {},
       {"seq-@0.0156"}},
  };
  for (const TimelineCase& tc : cases) {
    // A new clock for each row, so times start from zero and the trace is empty.
    Clock clock;
    Sequence s = Sequence::Create();
    tc.build(clock, s);
    // Set after build, so every row ends with this entry, even the one that adds no parts.
    s.OnComplete(clock.Marker("seq-"));
    clock.Run(2);
    EXPECT_EQ(clock.trace, tc.expected) << tc.name;
    EXPECT_FALSE(s.IsActive()) << tc.name;
  }
}

TEST(Sequence, StartCallbackOfAJoinedEmptySequenceFiresAtItsPlace) {
  Clock clock;
  Sequence s = Sequence::Create();
  s.Append(clock.Part("A", 0.25f)).Append(clock.Part("B", 0.25f));
  // The empty sequence joins at B's start, 0.25. Having no length, it starts and ends at one
  // instant, and its start callback must not be skipped for that.
  s.Join(Sequence::Create().OnStart(clock.Marker("joined-start")));
  clock.Run(1);
  EXPECT_EQ(clock.trace, (Trace{"A+@0.0156", "A-@0.2500", "B+@0.2500", "joined-start@0.2500",
                                "B-@0.5000"}));
}

TEST(Sequence, LoopsRestartTheParts) {
  Clock clock;
  Sequence s = Sequence::Create();
  s.Append(clock.Part("A", 0.25f))
      .AppendCallback(clock.Marker("cb"))
      .SetLoops(3, LoopType::Restart)
      .OnStepComplete(clock.Marker("pass"))
      .OnComplete(clock.Marker("seq-"));
  clock.RunTo(0.125);
  EXPECT_FLOAT_EQ(clock.Value(0), 0.5f);
  clock.RunTo(0.375);
  // 0.375 is 0.125 into the second pass, half of A. In the trace A+ appears once, as the start
  // callback does not repeat with the loops, while completions and callbacks do; the last pass
  // reports its step before the sequence completes.
  EXPECT_FLOAT_EQ(clock.Value(0), 0.5f);  // second pass, from the start again
  clock.Run(1);
  EXPECT_EQ(clock.trace, (Trace{"A+@0.0156", "A-@0.2500", "cb@0.2500", "pass@0.2500",
                                "A-@0.5000", "cb@0.5000", "pass@0.5000", "A-@0.7500",
                                "cb@0.7500", "pass@0.7500", "seq-@0.7500"}));
}

TEST(Sequence, YoyoLoopsRunEveryOtherPassBackwards) {
  Clock clock;
  Sequence s = Sequence::Create();
  s.Append(clock.Part("A", 0.25f))
      .Append(clock.Part("B", 0.25f))
      .InsertCallback(0.25f, clock.Marker("middle"))
      .SetLoops(2, LoopType::Yoyo);
  clock.RunTo(0.375);
  EXPECT_FLOAT_EQ(clock.Value(0), 1.0f);
  EXPECT_FLOAT_EQ(clock.Value(1), 0.5f);
  // The pass lasts 0.5, so 0.625 is 0.125 into the way back, at position 0.375: halfway through B.
  // At 0.875 the position is 0.125, halfway through A, with B back at its start.
  clock.RunTo(0.625);  // backwards through B
  EXPECT_FLOAT_EQ(clock.Value(1), 0.5f);
  clock.RunTo(0.875);  // backwards through A
  EXPECT_FLOAT_EQ(clock.Value(0), 0.5f);
  EXPECT_FLOAT_EQ(clock.Value(1), 0.0f);
  clock.RunTo(1.5);
  EXPECT_FLOAT_EQ(clock.Value(0), 0.0f);
  // The middle callback is passed once each way; parts complete only going forward.
  EXPECT_EQ(clock.trace, (Trace{"A+@0.0156", "A-@0.2500", "B+@0.2500", "middle@0.2500",
                                "B-@0.5000", "middle@0.7500"}));
}

TEST(Sequence, IncrementalLoopsContinueFromThePreviousEnd) {
  Clock clock;
  float x = 0;
  Sequence s = Sequence::Create();
  s.Append(tween::To([&] { return x; }, [&](float v) { x = v; }, 2.0f, 0.25f).SetEase(Ease::Linear))
      .AppendInterval(0.25f)
      .SetLoops(3, LoopType::Incremental);
  // Each pass adds 2. At 0.375 the first has finished and is in its interval; 0.625 is halfway
  // through the second tween, 2 + 1 = 3; three passes end at 6.
  clock.RunTo(0.375);
  EXPECT_FLOAT_EQ(x, 2);
  clock.RunTo(0.625);
  EXPECT_FLOAT_EQ(x, 3);
  clock.RunTo(2);
  EXPECT_FLOAT_EQ(x, 6);
}

// The loop fade of the animation kit: an interval of 0.5 before an endlessly repeated pass of
// fade in 0.3, fade back 0.3 (calling back), then 1 s of interval.
TEST(Sequence, LoopFadeTimeline) {
  // Steps of 0.01 s because the 0.3 s fades are not a whole number of 1/64 s ticks; the probes
  // would otherwise fall between steps.
  Clock clock(1.0 / 100.0);
  float alpha = 0;
  int callbacks = 0;
  auto fade = [&](float to, float d) {
    return tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, to, d).SetEase(Ease::Linear);
  };
  Sequence pass = Sequence::Create();
  pass.Append(fade(1, 0.3f))
      .Append(fade(0, 0.3f).OnComplete([&] { ++callbacks; }))
      .AppendInterval(1.0f)
      .SetLoops(2147483647, LoopType::Restart);
  Sequence outer = Sequence::Create();
  outer.AppendInterval(0.5f).Append(pass);
  const struct {
    double at;
    float alpha;
    int callbacks;
  } probes[] = {{0.5, 0, 0}, {0.8, 1, 0}, {1.1, 0, 1}, {2.1, 0, 1}, {2.4, 1, 1}, {2.7, 0, 2}};
  for (const auto& p : probes) {
    clock.RunTo(p.at);
    EXPECT_NEAR(alpha, p.alpha, 1e-4) << p.at;
    EXPECT_EQ(callbacks, p.callbacks) << p.at;
  }
}

TEST(Sequence, CompleteRunsThePassedCallbacksOrNone) {
  for (bool withCallbacks : {true, false}) {
    Clock clock;
    Sequence s = Sequence::Create();
    s.Append(clock.Part("A", 0.25f))
        .Append(clock.Part("B", 0.25f))
        .AppendCallback(clock.Marker("end-step"))
        .OnComplete(clock.Marker("seq-"));
    clock.RunTo(0.125);
    s.Complete(withCallbacks);
    EXPECT_FLOAT_EQ(clock.Value(0), 1);
    EXPECT_FLOAT_EQ(clock.Value(1), 1);
    // Both ways the values jump to their ends. With callbacks, the remaining steps run in timeline
    // order at the time of the call, including the start of B, which had not begun; without, even
    // the sequence's own completion stays silent.
    Trace expected = withCallbacks
                         ? Trace{"A+@0.0156", "A-@0.1250", "B+@0.1250", "B-@0.1250",
                                 "end-step@0.1250", "seq-@0.1250"}
                         : Trace{"A+@0.0156"};
    EXPECT_EQ(clock.trace, expected) << withCallbacks;
    EXPECT_FALSE(s.IsActive());
  }
}

// "Kill with completion": the end steps run (a counter's completion hides its parts).
TEST(Sequence, KillWithCompletionRunsTheEndSteps) {
  Clock clock;
  Sequence s = Sequence::Create();
  s.Join(clock.Part("count", 1.0f)).AppendInterval(0.5f).AppendCallback(clock.Marker("hide"));
  clock.RunTo(0.25);
  // The interval is passed over without waiting, so "hide" runs at 0.25 rather than 1.5.
  s.Kill(true);
  EXPECT_EQ(clock.trace, (Trace{"count+@0.0156", "count-@0.2500", "hide@0.2500"}));
  EXPECT_FLOAT_EQ(clock.Value(0), 1);
}

TEST(Sequence, KillingTheSequenceKillsItsPartsWithoutCompletingThem) {
  Clock clock;
  std::vector<std::string> kills;
  auto part = clock.Part("A", 1.0f).OnKill([&] { kills.push_back("A"); });
  Sequence s = Sequence::Create();
  s.Append(part).OnKill([&] { kills.push_back("seq"); });
  clock.RunTo(0.25);
  s.Kill();
  EXPECT_FALSE(part.IsActive());
  // The sequence reports its kill before its parts do. The part's value stays where it was, at
  // 0.25, and its handle goes inactive along with the sequence.
  EXPECT_EQ(kills, (std::vector<std::string>{"seq", "A"}));
  EXPECT_FLOAT_EQ(clock.Value(0), 0.25f);
  EXPECT_EQ(clock.trace, Trace{"A+@0.0156"});
}

TEST(Sequence, PartsAreDrivenByTheSequenceOnly) {
  Clock clock;
  auto part = clock.Part("A", 0.5f).SetUpdate(true);  // ignored inside the sequence
  part.Pause();                                      // ignored too
  Sequence s = Sequence::Create();
  s.Append(part);
  EXPECT_TRUE(part.IsNested());
  part.Kill();      // refused with a warning
  part.Complete();  // refused
  EXPECT_TRUE(part.IsActive());
  // No game time passes here. Had the part kept its own update setting, it would have moved in
  // real time.
  clock.Run(0.25, /*gameScale*/ 0.0);
  EXPECT_FLOAT_EQ(clock.Value(0), 0.0f);  // the sequence runs on game time
  clock.Run(0.25);
  // The part moves although it was paused before being appended: 0.25 s of its 0.5 s.
  EXPECT_FLOAT_EQ(clock.Value(0), 0.5f);
  // A started sequence takes no more parts; a part cannot be placed twice.
  Sequence other = Sequence::Create();
  other.Append(part);
  // The part already belongs to s, so it is turned away and this sequence stays empty.
  EXPECT_FLOAT_EQ(other.Duration(), 0);
  s.Append(clock.Part("late", 1.0f));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

TEST(Sequence, RewindPutsThePartsBackLastFirstAndReplaysTheirStart) {
  Clock clock;
  float alpha = 0;
  int starts = 0;
  Sequence s = Sequence::Create();
  // Both tweens write the same variable: 0 to 1, then 1 to 0.5. Undoing them last first restores 1
  // and then 0; the other order would leave 1.
  s.Append(tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.25f)
               .OnStart([&] { ++starts; }))
      .Append(tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.5f, 0.25f))
      .SetAutoKill(false);
  // The sequence has finished by now; without SetAutoKill(false) it would be gone and could not be
  // rewound.
  clock.Run(1);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  s.Rewind();
  EXPECT_FLOAT_EQ(alpha, 0.0f);  // the first part's start wins
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  clock.Run(1);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  // The rewind also resets the part's start, so OnStart fires again on the replay.
  EXPECT_EQ(starts, 2);
}

TEST(Sequence, SequenceDelayEaseAndUpdateType) {
  Clock clock;
  Sequence s = Sequence::Create();
  s.AppendCallback(clock.Marker("begin")).Append(clock.Part("A", 0.5f)).SetDelay(0.25f).SetUpdate(true);
  clock.Run(0.25, 0.0);
  EXPECT_EQ(clock.trace, (Trace{"begin@0.2500", "A+@0.2500"}));  // after the delay, real time
  Clock eased;
  Sequence e = Sequence::Create();
  e.Append(eased.Part("A", 1.0f)).SetEase(Ease::InQuad);
  eased.RunTo(0.5);
  // The ease bends the sequence's own time: halfway through, InQuad gives 0.5^2 = 0.25, and the
  // linear part is placed at 0.25 of its length.
  EXPECT_FLOAT_EQ(eased.Value(0), 0.25f);
}

}  // namespace

/*
 * Tests the tween core on plain local variables, with no World or objects. Each test builds tweens
 * from a getter and a setter lambda, then moves time with tweentest::Clock, which passes one game
 * delta and one real delta per step to tween::Manager. At the usual 1/64 s step the chosen times
 * fall exactly on frames, so values can be worked out by hand. Most tests use linear ease, where
 * the value is simply start plus elapsed fraction times distance. The rest deal with the ends:
 * callbacks, handles that outlast their tween, and settings that cannot be played as given.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/tween/TweenClock.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tweentest::Clock;

TEST(Tween, FloatTweenReadsItsStartWhenItStartsAndEndsOnTheEndValue) {
  Clock clock;
  float x = 2;
  auto t = tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
               .SetEase(Ease::Linear)
               .SetDelay(0.25f);
  x = 6;  // changed before the tween starts: the start is read after the delay
  clock.RunTo(0.25);
  EXPECT_FLOAT_EQ(x, 6);
  // 0.25 s into the 0.5 s tween: halfway from 6 to 10 is 8. A start captured at creation would
  // give 6, halfway from 2 to 10.
  clock.RunTo(0.5);
  EXPECT_FLOAT_EQ(x, 8);
  EXPECT_TRUE(t.IsPlaying());
  clock.RunTo(0.75);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_FALSE(t.IsActive());  // auto-killed
}

TEST(Tween, EveryValueTypeInterpolates) {
  Clock clock;
  int i = 0;
  Vector2 v2;
  Vector3 v3;
  Color c(0, 0, 0, 0);
  tween::To([&] { return i; }, [&](int v) { i = v; }, 10, 1.0f).SetEase(Ease::Linear);
  tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1.0f)
      .SetEase(Ease::Linear);
  tween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 1.0f)
      .SetEase(Ease::Linear);
  tween::To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 1, 1, 1), 1.0f)
      .SetEase(Ease::Linear);
  // A quarter of the way, so each component is a quarter of its end value.
  clock.RunTo(0.25);
  EXPECT_EQ(i, 2);  // 2.5 rounds to the even neighbour
  EXPECT_EQ(v2, Vector2(0.5f, 1));
  EXPECT_EQ(v3, Vector3(0.5f, 1, 1.5f));
  EXPECT_EQ(c, Color(0.25f, 0.25f, 0.25f, 0.25f));
  clock.RunTo(1);
  EXPECT_EQ(i, 10);
  EXPECT_EQ(v3, Vector3(2, 4, 6));
  EXPECT_EQ(c, Color(1, 1, 1, 1));
}

// The counters of the meta game: onUpdate after every update, never decreasing, last call the end.
TEST(Tween, IntegerCountCallsBackOnEveryUpdateEndingOnTheEndValue) {
  // 1/60 s is not exact in binary, so 60 steps may add up to slightly more or less than 1 s.
  Clock clock(1.0 / 60.0);
  int value = 0;
  std::vector<int> seen;
  tween::To([&] { return value; }, [&](int v) { value = v; }, 100, 1.0f)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { seen.push_back(value); });
  clock.Run(2);
  // One update below the nominal 60, to allow for that rounding. ASSERT stops the test here,
  // because front and back need a non-empty vector.
  ASSERT_GE(seen.size(), 59u);
  for (size_t k = 1; k < seen.size(); ++k) EXPECT_LE(seen[k - 1], seen[k]);
  EXPECT_GE(seen.front(), 0);
  EXPECT_EQ(seen.back(), 100);
}

TEST(Tween, DefaultEaseIsOutQuadAndSequencesDefaultToLinear) {
  Clock clock;
  float x = 0, y = 0;
  tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
  tween::Sequence::Create().Append(
      tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetEase(Ease::Linear));
  clock.RunTo(0.5);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(x, 0.75f);
  // The part keeps its own linear ease. If the sequence applied OutQuad on top, y would be 0.75 as
  // well.
  EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST(Tween, FromJumpsToTheGivenValueAtOnceAndTweensBack) {
  Clock clock;
  float x = 5;
  // From without a value swaps the ends: the given 1 becomes the start and the current 5 the end,
  // so half time is 3.
  tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(x, 1);  // at once, before any update
  clock.RunTo(0.5);
  EXPECT_FLOAT_EQ(x, 3);
  clock.RunTo(1);
  EXPECT_FLOAT_EQ(x, 5);

  float y = 5;
  // With a value, From sets only the start and the end stays 10. Half time is 5, which is also
  // where y was before, so the check for 0 just after the call matters.
  tween::To([&] { return y; }, [&](float v) { y = v; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .From(0.0f);
  EXPECT_FLOAT_EQ(y, 0);
  // Run counts from now; the clock already stands at 1 s, so RunTo(0.5) would not advance it.
  clock.Run(0.5);
  EXPECT_FLOAT_EQ(y, 5);

  float z = 5;
  tween::To([&] { return z; }, [&](float v) { z = v; }, 2.0f, 1.0f)
      .SetEase(Ease::Linear)
      .From(true);  // relative: from 5 + 2 back to 5
  EXPECT_FLOAT_EQ(z, 7);
}

TEST(Tween, RelativeEndIsAddedToTheStartValue) {
  Clock clock;
  Vector3 p(1, 1, 1);
  // Relative: the end is (1, 1, 1) + (0, 2, 0), so x and z do not move.
  tween::To([&] { return p; }, [&](Vector3 v) { p = v; }, Vector3(0, 2, 0), 0.5f)
      .SetRelative()
      .SetEase(Ease::Linear);
  clock.Run(1);
  EXPECT_EQ(p, Vector3(1, 3, 1));
}

TEST(Tween, SpeedBasedTweenTakesDistanceOverSpeed) {
  Clock clock;
  float y = 0;
  // With SetSpeedBased the 200 is units per second. The distance is 100 even though the tween runs
  // downwards, so it takes 0.5 s.
  auto t = tween::To([&] { return y; }, [&](float v) { y = v; }, -100.0f, 200.0f)
               .SetSpeedBased()
               .SetEase(Ease::Linear);
  // The distance is known only once the start value has been read, hence one step before Duration.
  clock.Step();
  EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
  clock.RunTo(0.25);
  EXPECT_FLOAT_EQ(y, -50);
  clock.RunTo(0.5);
  EXPECT_FLOAT_EQ(y, -100);
  EXPECT_FALSE(t.IsActive());
}

TEST(Tween, LoopTypesRestartYoyoAndIncrement) {
  struct Row {
    LoopType type;
    int loops;
    // value at 0.125, 0.25 (end of pass 1), 0.375, 0.75 (end of all three passes)
    float at125, at375, atEnd;
  };
  // At 0.375 s each tween is halfway through its second pass. Incremental adds the finished pass
  // to reach 1.5, and ends at 3 after three passes. Yoyo ends at 1 because its third pass runs
  // forward again.
  const Row rows[] = {
      {LoopType::Restart, 3, 0.5f, 0.5f, 1.0f},
      {LoopType::Yoyo, 3, 0.5f, 0.5f, 1.0f},
      {LoopType::Incremental, 3, 0.5f, 1.5f, 3.0f},
  };
  for (const Row& r : rows) {
    Clock clock;
    float x = 0;
    int steps = 0;
    // Kept alive so that CompletedLoops and IsComplete can still be asked after the end.
    auto t = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f)
                 .SetEase(Ease::Linear)
                 .SetLoops(r.loops, r.type)
                 .SetAutoKill(false)
                 .OnStepComplete([&] { ++steps; });
    clock.RunTo(0.125);
    EXPECT_FLOAT_EQ(x, r.at125) << static_cast<int>(r.type);
    clock.RunTo(0.375);
    EXPECT_FLOAT_EQ(x, r.at375) << static_cast<int>(r.type);
    // At 0.375 s Restart and Yoyo both give 0.5; the end of the second pass is where Yoyo shows
    // that it ran backward.
    if (r.type == LoopType::Yoyo) {
      clock.RunTo(0.5);
      EXPECT_FLOAT_EQ(x, 0);  // back at the start after the second pass
    }
    clock.RunTo(1.0);
    EXPECT_FLOAT_EQ(x, r.atEnd) << static_cast<int>(r.type);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(t.CompletedLoops(), 3);
    EXPECT_TRUE(t.IsComplete());
  }
}

TEST(Tween, EndlessLoopsKeepPlayingAndCompleteEndsTheCurrentPass) {
  Clock clock;
  float x = 0;
  int completes = 0;
  auto t = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f)
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo)
               .OnComplete([&] { ++completes; });
  // 10.125 s is 40.5 passes of 0.25 s. Counting from 0, even passes run forward, so the value is
  // halfway up at 0.5 and completing the pass leads to 1.
  clock.RunTo(10.125);  // pass 40 (forward)
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FLOAT_EQ(x, 0.5f);
  t.Complete();
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

// Complete on "practically endless" loops is computed at once, not simulated pass by pass.
TEST(Tween, CompleteOnTheLargestLoopCountIsImmediate) {
  // The largest int, 2147483647, is odd, so the last Yoyo pass runs forward and ends at 1.
  // Incremental gains 1 per pass and ends at the loop count itself.
  const struct {
    LoopType type;
    double expected;
  } rows[] = {{LoopType::Restart, 1.0}, {LoopType::Yoyo, 1.0}, {LoopType::Incremental, 2147483647.0}};
  for (const auto& r : rows) {
    Clock clock;
    float x = 0;
    int steps = 0;
    auto t = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.3f)
                 .SetLoops(std::numeric_limits<int>::max(), r.type)
                 .OnStepComplete([&] { ++steps; });
    // At 0.3 s a pass, three passes finish and the fourth is under way before Complete is called.
    clock.Run(1);
    auto before = std::chrono::steady_clock::now();
    t.Complete();
    auto spent = std::chrono::steady_clock::now() - before;
    EXPECT_LT(spent, std::chrono::seconds(2));  // pass by pass would take minutes
    // The tolerance is relative because a float cannot hold 2147483647 exactly.
    EXPECT_NEAR(x, r.expected, r.expected * 1e-6) << static_cast<int>(r.type);
    // Three passes played plus the current and the last one make 5, so the limit of 6 leaves one
    // spare. Stepping through all the passes would go far beyond it.
    EXPECT_LE(steps, 6);  // the passes played, plus the current and the last pass only
    EXPECT_FALSE(t.IsActive());
  }
}

// CompletePass ends a loop where its current pass ends: an Incremental loop keeps the values it
// has reached, a sequence's parts end their pass, and callbacks run as for Complete.
TEST(Tween, CompletePassEndsOnTheCurrentPass) {
  const struct {
    LoopType type;
    float expected;
  } rows[] = {{LoopType::Restart, 1.0f}, {LoopType::Yoyo, 0.0f}, {LoopType::Incremental, 2.0f}};
  for (const auto& r : rows) {
    Clock clock;
    float x = 0;
    int completes = 0;
    auto t = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.25f)
                 .SetEase(Ease::Linear)
                 .SetLoops(std::numeric_limits<int>::max(), r.type)
                 .OnComplete([&] { ++completes; });
    clock.RunTo(0.375);  // half way through the second pass (backward for Yoyo)
    // The second pass ends at 1 for Restart, at 0 for Yoyo, which is on its way back, and at 2 for
    // Incremental.
    t.CompletePass();
    EXPECT_FLOAT_EQ(x, r.expected) << static_cast<int>(r.type);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
  Clock clock;
  float a = 0;
  auto part = tween::To([&] { return a; }, [&](float v) { a = v; }, 2.0f, 0.5f).SetEase(Ease::Linear);
  // A pass is 0.5 s of tween and 0.5 s of pause. Each new pass starts from where the part ended: 0
  // to 2, then 2 to 4, so at 1.25 s the value is 3.
  auto seq = tween::Sequence::Create().Append(part).AppendInterval(0.5f).SetLoops(10, LoopType::Incremental);
  clock.RunTo(1.25);  // the second pass's part, half way
  EXPECT_FLOAT_EQ(a, 3.0f);
  seq.CompletePass(false);
  // The end of the second pass, not of all ten, which would be 20.
  EXPECT_FLOAT_EQ(a, 4.0f);
  EXPECT_FALSE(seq.IsActive());
}

// Callback order and which callbacks each way of ending runs.
TEST(Tween, CompleteAndKillCallbackRules) {
  // One way of ending a tween, with the callbacks it must run in order and the value it must
  // leave. The lambdas capture nothing, so they convert to the plain function pointer.
  struct Row {
    const char* name;
    bool autoKill;
    void (*end)(const tween::Tween&);
    std::vector<std::string> expected;
    float value;  // of the 0 -> 1 linear tween ended at 0.25 of 1 s
  };
  // Complete(false) still moves to the end value and still runs kill, but skips the other
  // callbacks. A plain Kill leaves the value at 0.25. With auto-kill off, Complete does not run
  // kill, while Kill(true) does.
  const Row rows[] = {
      {"Complete", true, [](const tween::Tween& t) { t.Complete(); },
       {"update", "step", "complete", "kill"}, 1.0f},
      {"Complete(false)", true, [](const tween::Tween& t) { t.Complete(false); }, {"kill"}, 1.0f},
      {"Kill", true, [](const tween::Tween& t) { t.Kill(); }, {"kill"}, 0.25f},
      {"Kill(true)", true, [](const tween::Tween& t) { t.Kill(true); },
       {"update", "step", "complete", "kill"}, 1.0f},
      {"Complete keep-alive", false, [](const tween::Tween& t) { t.Complete(); },
       {"update", "step", "complete"}, 1.0f},
      {"Kill(true) keep-alive", false, [](const tween::Tween& t) { t.Kill(true); },
       {"update", "step", "complete", "kill"}, 1.0f},
  };
  for (const Row& r : rows) {
    Clock clock;
    float x = 0;
    std::vector<std::string> seen;
    tween::Tween t = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetAutoKill(r.autoKill)
                         .OnUpdate([&] { seen.push_back("update"); })
                         .OnStepComplete([&] { seen.push_back("step"); })
                         .OnComplete([&] { seen.push_back("complete"); })
                         .OnKill([&] { seen.push_back("kill"); });
    clock.RunTo(0.25);
    // Drops the updates of the first quarter second, so that only the callbacks of the ending are
    // compared.
    seen.clear();
    r.end(t);
    EXPECT_EQ(seen, r.expected) << r.name;
    EXPECT_FLOAT_EQ(x, r.value) << r.name;
    // A second end changes nothing.
    seen.clear();
    t.Complete();
    t.Kill();
    clock.Run(1);
    // A tween kept alive after Complete is still there for the Kill above, so exactly one kill is
    // allowed for it. For the other rows the tween is already dead and nothing may run.
    EXPECT_TRUE(seen.empty() || (seen == std::vector<std::string>{"kill"} && !r.autoKill))
        << r.name;
  }
}

TEST(Tween, NaturalEndRunsStartUpdateStepCompleteKillInOrder) {
  Clock clock;
  float x = 0;
  std::vector<std::string> seen;
  // 0.0625 s is 4 steps of 1/64 s, hence four updates; the last one comes before step, complete
  // and kill in the same frame.
  tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.0625f)
      .OnPlay([&] { seen.push_back("play"); })
      .OnStart([&] { seen.push_back("start"); })
      .OnUpdate([&] { seen.push_back("update"); })
      .OnStepComplete([&] { seen.push_back("step"); })
      .OnComplete([&] { seen.push_back("complete"); })
      .OnKill([&] { seen.push_back("kill"); });
  clock.Run(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"play", "start", "update", "update", "update",
                                            "update", "step", "complete", "kill"}));
}

TEST(Tween, PauseRewindRestartAndPlay) {
  Clock clock;
  float x = 0;
  int starts = 0, plays = 0;
  auto t = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
               .SetEase(Ease::Linear)
               .SetDelay(0.25f)
               .OnStart([&] { ++starts; })
               .OnPlay([&] { ++plays; });
  // Paused before the first update, so neither the delay nor OnPlay has begun when Play is called.
  t.Pause();  // built paused: nothing happens
  clock.Run(1);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(plays, 0);
  t.Play();
  EXPECT_EQ(plays, 1);  // on play, before any update
  // 0.25 s of delay and 0.25 s of the 1 s tween.
  clock.Run(0.5);
  EXPECT_FLOAT_EQ(x, 0.25f);
  t.Pause();
  clock.Run(1);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FALSE(t.IsPlaying());
  t.Rewind();  // start value, paused, delay included, no callbacks
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(plays, 1);
  clock.Run(1);
  EXPECT_FLOAT_EQ(x, 0);
  t.Restart();
  EXPECT_EQ(plays, 2);
  // Restart plays the delay again, so x is still 0 here and only reaches 0.5 after another half
  // second.
  clock.Run(0.25);
  EXPECT_FLOAT_EQ(x, 0);  // the delay again
  clock.Run(0.5);
  EXPECT_FLOAT_EQ(x, 0.5f);
  // OnStart runs after the delay, once for the first play and once for the restart.
  EXPECT_EQ(starts, 2);
}

TEST(Tween, KeptAliveTweenCanBeRewoundAfterItCompletes) {
  Clock clock;
  Vector2 pos(0, 50);
  // The end equals the value pos already has; From gives the tween its distance by moving pos to
  // -150 first.
  auto t = tween::To([&] { return pos; }, [&](Vector2 v) { pos = v; }, Vector2(0, 50), 0.25f)
               .From(Vector2(0, -150))
               .SetAutoKill(false);
  clock.Run(1);
  EXPECT_EQ(pos, Vector2(0, 50));
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  t.Rewind();
  EXPECT_EQ(pos, Vector2(0, -150));
}

TEST(Tween, DeadAndEmptyHandlesDoNothing) {
  Clock clock;
  // A default-made handle refers to no tween. Its setters still return something that can be
  // chained, and its queries answer with false or 0.
  tween::Tween empty;
  empty.Play();
  empty.Complete();
  empty.Kill(true);
  empty.SetDelay(1).OnComplete([] { FAIL(); });
  EXPECT_FALSE(empty.IsActive());
  EXPECT_FLOAT_EQ(empty.Duration(), 0);

  float x = 0;
  auto t = tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f);
  clock.Run(0.5);
  ASSERT_FALSE(t.IsActive());
  // Setters on a dead handle must have no effect: neither this callback nor a second run may come
  // of the calls below, so x stays 1.
  t.OnComplete([] { FAIL(); });
  t.Restart();
  t.Complete();
  t.Rewind();
  clock.Run(0.5);
  EXPECT_FLOAT_EQ(x, 1);
  // The slot of a dead tween is reused; the old handle must not reach the new tween.
  float y = 0;
  auto fresh = tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f);
  t.Kill();
  // The old handle is dead even if fresh sits in its slot, so a handle must identify more than the
  // slot alone.
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(t == fresh);
}

TEST(Tween, DelayedCallFiresOnceAfterItsDelayAndCanBeKilled) {
  Clock clock;
  std::vector<double> fired;
  // The clock moves now forward before it updates the manager, so a callback sees the time of its
  // own frame: 0.5.
  tween::DelayedCall(0.5f, [&] { fired.push_back(clock.now); });
  auto cancelled = tween::DelayedCall(0.25f, [&] { fired.push_back(-1); });
  cancelled.Kill();
  clock.Run(2);
  EXPECT_EQ(fired, std::vector<double>{0.5});
  // With no delay the call has run by the end of the next step.
  tween::DelayedCall(0, [&] { fired.push_back(clock.now); });
  clock.Step();
  EXPECT_EQ(fired.size(), 2u);
}

TEST(Tween, RealTimeTweensRunAtTimeScaleZero) {
  Clock clock;
  float game = 0, real = 0;
  bool called = false;
  tween::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 0.5f);
  tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.5f).SetUpdate(true);
  tween::DelayedCall(0.25f, [&] { called = true; }, true);
  // A game scale of 0 passes a game delta of 0 with the full real delta, so only the tweens and
  // the call set to real time advance.
  clock.Run(1, /*gameScale*/ 0.0);
  EXPECT_FLOAT_EQ(game, 0);
  EXPECT_FLOAT_EQ(real, 1);
  EXPECT_TRUE(called);
  // With the game scale back at 1 the waiting tween plays its full 0.5 s.
  clock.Run(1);
  EXPECT_FLOAT_EQ(game, 1);
}

TEST(Tween, KillByIdAndKillAll) {
  Clock clock;
  float a = 0, b = 0, c = 0;
  int completes = 0;
  tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetId("bar");
  tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)
      .SetId("bar")
      .OnComplete([&] { ++completes; });
  auto other = tween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f).SetId("other");
  clock.Run(0.25);
  // With true the tweens of this id are completed before they die: b jumps to 1 and its OnComplete
  // runs. The result counts the tweens ended, and the one with another id is untouched.
  EXPECT_EQ(tween::Kill(std::string_view("bar"), true), 2);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(tween::KillAll(), 1);
  EXPECT_EQ(tween::Manager::ActiveCount(), 0u);
}

TEST(Tween, ThrowingSetterIsLoggedAndEndsOnlyThatTween) {
  Clock clock;
  engine::Debug::ClearCapture();
  float x = 0;
  // The setter throws when the manager first writes the value, so the exception arises inside
  // Update and not at this call.
  auto bad = tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("boom"); }, 1.0f,
                       1.0f);
  tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f);
  clock.Run(1);
  EXPECT_FALSE(bad.IsActive());
  // If the exception left Update, the second tween would not have reached its end.
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "boom"));
}

// Settings that would hang, divide by zero or overflow are made safe and reported.
TEST(Tween, BadSettingsAreMadeSafe) {
  Clock clock;
  engine::Debug::ClearCapture();
  float x = 0;
  // Distance over speed would be 5 / 0, an endless duration.
  auto zeroSpeed = tween::To([&] { return x; }, [&](float v) { x = v; }, 5.0f, 0.0f).SetSpeedBased();
  int n = 0;
  // 10 per pass times 2147483647 passes is far beyond an int, so the end value has to be limited.
  auto huge = tween::To([&] { return n; }, [&](int v) { n = v; }, 10, 1.0f)
                  .SetLoops(std::numeric_limits<int>::max(), LoopType::Incremental);
  float y = 0;
  // An endless part would give its sequence no end, so it is cut down to one pass once appended.
  auto endlessPart = tween::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.25f)
                         .SetLoops(-1, LoopType::Restart);
  tween::Sequence seq = tween::Sequence::Create();
  seq.Append(endlessPart);
  int calls = 0;
  // Endless passes of zero length would keep a single update looping for good.
  auto instant = tween::DelayedCall(0, [&] { ++calls; }).SetLoops(-1);
  clock.Step();
  EXPECT_FLOAT_EQ(x, 5);  // a speed of 0 ends at once
  EXPECT_FALSE(zeroSpeed.IsActive());
  EXPECT_EQ(calls, 1);  // a zero-length endless tween completes instead of spinning
  EXPECT_FALSE(instant.IsActive());
  huge.Complete();
  EXPECT_EQ(n, std::numeric_limits<int>::max());  // clamped, not overflowed
  // The sequence needs only 0.25 s for its one pass, so after a full second it must be dead.
  clock.Run(1);
  EXPECT_FLOAT_EQ(y, 1);  // played once inside its sequence
  EXPECT_FALSE(seq.IsActive());
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "speed above 0"));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Warning, "endless tween placed in a sequence"));
}

}  // namespace

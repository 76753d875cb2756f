/*
 * Drives countdown timers through a simulated world and a movable wall clock. A plain timer counts
 * in one-second steps and raises its events, while the savable one also keeps its start and end in
 * a preferences record, so a later instance with the same key can resume it. The fixture records
 * events as text, which lets a test compare their order, remaining time and moment at once.
 * Restarts are played by leaving the timer's scope, reopening the store and shifting the clock.
 */
#include "core/helpers/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/helpers/SavableTimer.h"
#include "core/services/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "tests/core/saves/SaveFixture.h"

namespace {

using Core::Helpers::Timer;
using Core::Infrastructure::CoroutineRunner;
using engine::Debug;
using engine::LogType;
using engine::TimeSpan;
using engine::WallClock;

class TimerTest : public SaveFixture {
 protected:
  void SetUp() override {
    // The base has to run first, since it creates the store folder that the savable timers write
    // to.
    SaveFixture::SetUp();
    WallClock::SetUtcNow(638'400'000'000'000'000);  // a fixed day
  }
  /// Records the timer's events as "event seconds @ real time".
  void Follow(Timer& timer) {
    // Builds one handler per event name. Remaining time is cut to whole seconds, and the 1e-6
    // keeps a clock a hair below a full second from being cut to the second before.
    auto record = [this](const char* what) {
      return [this, what](Timer&, TimeSpan left) {
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(left.TotalSeconds())) + " @" +
                         std::to_string(static_cast<int>(engine::Time::unscaledTimeAsDouble() + 1e-6)));
      };
    };
    subs += timer.OnStart.Subscribe(record("start"));
    subs += timer.OnUpdate.Subscribe(record("update"));
    subs += timer.OnComplete.Subscribe(record("complete"));
  }
  std::string Record(const std::string& key) { return Stored(key); }

  // Four steps make one second, and 0.25 is exact in binary, so the sums hit whole seconds without
  // drift.
  engine::TestWorld world{0.25};
  engine::SubscriptionSet subs;
  std::vector<std::string> events;
};

TEST_F(TimerTest, CountsDownInOneSecondSteps) {
  Timer timer(&CoroutineRunner::Instance());
  Follow(timer);
  // Start takes the first second off at once and raises the update before the start event. A 3 s
  // run therefore shows 2 at time 0, 1 at 1 s and 0 at 2 s, and completes at 3 s, its full length.
  EXPECT_TRUE(timer.Start(3, false));
  EXPECT_FALSE(timer.Start(5, false));  // running
  EXPECT_TRUE(timer.IsWork());
  EXPECT_EQ(events, (std::vector<std::string>{"update 2 @0", "start 2 @0"}));
  world.RunSeconds(3.0);
  EXPECT_EQ(events, (std::vector<std::string>{"update 2 @0", "start 2 @0", "update 1 @1", "update 0 @2", "complete 0 @3"}));
  EXPECT_FALSE(timer.IsWork());
}

TEST_F(TimerTest, ZeroCompletesInsideStart) {
  // A timer may have no owner at all; that differs from an owner that has been destroyed, which
  // makes Start fail.
  Timer timer(nullptr);
  Follow(timer);
  EXPECT_TRUE(timer.Start(0, true));
  // The completion comes before the start event, so a start handler can find the timer already
  // finished.
  EXPECT_EQ(events, (std::vector<std::string>{"complete 0 @0", "start 0 @0"}));
  EXPECT_FALSE(timer.IsWork());
  EXPECT_FLOAT_EQ(timer.GetRelativeProgress(), 1.0f);  // no division by a zero length
  EXPECT_FLOAT_EQ(timer.InversedNormalizedProgress(), 0.0f);
}

TEST_F(TimerTest, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
  Timer game(nullptr), real(nullptr);
  game.Start(2, false);
  // The second argument selects real time, which is why this run ends while the other one waits at
  // time scale 0.
  real.Start(2, true);
  engine::Time::setTimeScale(0);
  world.RunSeconds(3);
  EXPECT_TRUE(game.IsWork());
  EXPECT_FALSE(real.IsWork());
  engine::Time::setTimeScale(1);
  world.RunSeconds(2);
  EXPECT_FALSE(game.IsWork());
}

TEST_F(TimerTest, AddRemoveStopAndProgress) {
  Timer timer(nullptr);
  Follow(timer);
  timer.Start(10, false);  // 9 left after the first step
  // 9 of 10 s are left, so 1 - 9/10 = 0.1 of the run is done.
  EXPECT_FLOAT_EQ(timer.GetRelativeProgress(), 0.1f);
  EXPECT_FLOAT_EQ(timer.NormalizedProgress(), 0.1f);
  timer.AddTime(5);
  EXPECT_EQ(timer.RemainTime(), TimeSpan::FromSeconds(14));
  // 14 - 20 leaves -6 s.
  timer.RemoveTime(20);  // the next step completes the run
  events.clear();
  world.RunSeconds(1.0);
  // The negative rest is handed to the handler as it is, not raised to 0.
  EXPECT_EQ(events, std::vector<std::string>{"complete -6 @1"});
  EXPECT_FLOAT_EQ(timer.InversedNormalizedProgress(), 0.0f);

  events.clear();
  timer.Start(5, false);
  timer.Stop();
  world.RunSeconds(6);
  EXPECT_EQ(events, (std::vector<std::string>{"update 4 @1", "start 4 @1"}));  // Stop raises nothing
  // A stopped timer can be started again right away.
  EXPECT_TRUE(timer.Start(1, false));
}

TEST_F(TimerTest, TheOwnerEndsTheCountdown) {
  engine::GameObject* host = engine::GameObject::Create("host");
  auto* owner = host->AddComponent<engine::Behaviour>();
  {
    Timer timer(owner);
    Follow(timer);
    timer.Start(5, false);
    engine::Destroy(host);
    world.RunSeconds(6);
    // The two events are the update and the start raised inside Start.
    EXPECT_EQ(events.size(), 2u);  // nothing after the owner went
    EXPECT_FALSE(timer.IsWork());
    EXPECT_FALSE(timer.Start(2, false));
    EXPECT_TRUE(Debug::Contains(LogType::Error, "owner no longer exists"));
  }
  // A timer destroyed while counting takes its countdown with it.
  auto timer = std::make_unique<Timer>(nullptr);
  timer->Start(5, false);
  timer.reset();
  // Nothing is expected here in words: the run gives a leftover countdown the chance to reach the
  // destroyed timer.
  world.RunSeconds(6);
}

TEST_F(TimerTest, SavableTimerSurvivesARestartWithAMovedClock) {
  {
    SavableTimer timer(&CoroutineRunner::Instance(), "lootbox_timer");
    EXPECT_FALSE(timer.HasProgress());
    EXPECT_TRUE(timer.IsCompleted());  // never started
    EXPECT_TRUE(timer.Start(60, true));
    const int64_t now = WallClock::LocalNowTicks();
    // The record holds ticks of 100 ns, so 60 s are 600'000'000. The end and the predicted end
    // start out equal; adding or removing time later moves just the first.
    EXPECT_EQ(Record("lootbox_timer"), "{\"startDateTimeTicks\":" + std::to_string(now) + ",\"endDateTimeTicks\":" +
                                           std::to_string(now + 600'000'000) + ",\"predictedEndDateTimeTicks\":" +
                                           std::to_string(now + 600'000'000) + ",\"isCompleted\":false}");
    world.RunSeconds(10);
  }
  // The application is closed for 20 s, then started again.
  Reopen();
  WallClock::Shift(20 * TimeSpan::TicksPerSecond);
  {
    SavableTimer timer(&CoroutineRunner::Instance(), "lootbox_timer");
    Follow(timer);
    EXPECT_TRUE(timer.HasProgress());
    EXPECT_FALSE(timer.IsCompleted());
    // 60 s less the 10 s played and the 20 s closed leave 30 s.
    EXPECT_EQ(timer.RemainingSeconds(), 30);
    timer.Resume();
    // Resume takes its first second at once, as Start does, so it shows 29 and not 30.
    EXPECT_EQ(timer.RemainTime(), TimeSpan::FromSeconds(29));
    // Starting again while the record is open follows the record, not the asked length.
    timer.Stop();
    timer.Start(500, true);
    EXPECT_EQ(timer.RemainTime(), TimeSpan::FromSeconds(29));
  }
  // Closed for 100 s: the run has ended while the application was closed.
  Reopen();
  WallClock::Shift(100 * TimeSpan::TicksPerSecond);
  SavableTimer timer(&CoroutineRunner::Instance(), "lootbox_timer");
  events.clear();
  Follow(timer);
  // Both hold together: the saved end has passed, but the record stays open until Resume reports
  // the completion and marks it.
  EXPECT_TRUE(timer.HasProgress());
  EXPECT_TRUE(timer.IsCompleted());
  timer.Resume();
  // Resuming an expired run raises the completion alone, without a start or an update.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].starts_with("complete"));
  EXPECT_FALSE(timer.HasProgress());
  EXPECT_TRUE(Record("lootbox_timer").ends_with("\"isCompleted\":true}"));
}

TEST_F(TimerTest, ASavableTimerWhoseOwnerIsGoneKeepsItsRecord) {
  engine::GameObject* host = engine::GameObject::Create("host");
  auto* owner = host->AddComponent<engine::Behaviour>();
  SavableTimer timer(owner, "cooldown");
  engine::Destroy(host);
  world.Step();
  EXPECT_FALSE(timer.Start(60, true));
  // The refusal comes before any write, so no record is left that could be resumed later.
  EXPECT_FALSE(engine::Prefs::HasKey("cooldown"));
  EXPECT_FALSE(timer.HasProgress());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "owner no longer exists"));
}

TEST_F(TimerTest, AClockSetBackCannotLengthenARun) {
  SavableTimer timer(nullptr, "cooldown");
  timer.Start(60, true);
  // With the clock an hour back, the saved end lies 3660 s ahead; the result is capped at the
  // run's 60 s.
  WallClock::Shift(-3600 * TimeSpan::TicksPerSecond);
  EXPECT_EQ(timer.RemainingSeconds(), 60);
}

TEST_F(TimerTest, AZeroLengthRunStaysCompletedAcrossLaunches) {
  {
    SavableTimer timer(nullptr, "cooldown");
    Follow(timer);
    EXPECT_TRUE(timer.Start(0, true));
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(Record("cooldown").ends_with("\"isCompleted\":true}"));
    // The savable timer reads 0 for a zero-length run, where the plain timer reads 1.
    EXPECT_FLOAT_EQ(timer.GetRelativeProgress(), 0.0f);
  }
  Reopen();
  SavableTimer again(nullptr, "cooldown");
  EXPECT_FALSE(again.HasProgress());  // so a next launch does not complete it a second time
}

TEST_F(TimerTest, AddAndRemoveTimeMoveTheSavedEnd) {
  SavableTimer timer(nullptr, "cooldown");
  Follow(timer);
  timer.AddTime(30);  // not running: nothing
  EXPECT_FALSE(engine::Prefs::HasKey("cooldown"));
  timer.Start(60, true);
  // A copy, so the later changes can be measured against the record as first written.
  const SavableTimer::SaveData started = timer.saveData;
  world.RunSeconds(10);
  timer.AddTime(30);
  EXPECT_EQ(timer.saveData.endDateTimeTicks, started.endDateTimeTicks + 300'000'000);
  EXPECT_EQ(timer.saveData.predictedEndDateTimeTicks, started.predictedEndDateTimeTicks);
  // 60 - 10 + 30 = 80 s by the saved end. RemainTime is one less, because the countdown takes each
  // second at its beginning.
  EXPECT_EQ(timer.RemainingSeconds(), 80);
  EXPECT_EQ(timer.RemainTime(), TimeSpan::FromSeconds(79));
  EXPECT_TRUE(timer.IsWork());
  // More than the 80 s left, so the run completes inside this call; the plain timer waits for its
  // next step.
  timer.RemoveTime(100);
  EXPECT_FALSE(timer.IsWork());
  EXPECT_TRUE(timer.saveData.isCompleted);
  EXPECT_TRUE(events.back().starts_with("complete"));
}

TEST_F(TimerTest, SavableProgressCountsTheRemovedPart) {
  SavableTimer timer(nullptr, "cooldown");
  timer.Start(100, true);  // P = E = 100 s, 99 s left
  EXPECT_NEAR(timer.GetRelativeProgress(), 0.01, 1e-4);
  timer.RemoveTime(50);  // E = 50 s, 49 s left
  // The removed half counts as done, (100 - 50) / 100 = 0.5, and the elapsed share of the new
  // length is added, 1 - 49/50 = 0.02, which gives 0.52.
  EXPECT_NEAR(timer.GetRelativeProgress(), 0.5 + (1 - 49.0 / 50.0), 1e-4);
}

TEST_F(TimerTest, ACorruptRecordReadsAsNeverStarted) {
  // Cut off after the colon, so the text does not parse as JSON.
  engine::Prefs::SetString("cooldown", "{\"endDateTimeTicks\":");
  SavableTimer timer(nullptr, "cooldown");
  EXPECT_FALSE(timer.HasProgress());
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Saved record \"cooldown\""));
}

}  // namespace

// What the studio packages cost a frame: the notification service checking its schedule (the
// game keeps a handful of reminders; here up to 1000), and the adaptive quality controller
// counting frames. Counters: ns per frame and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/notifications/LocalNotifications.h"
#include "studio/StudioLibrary.h"
#include "studio/performance/AdaptivePerformanceController.h"

namespace {

using engine::notifications::LocalNotifications;

// Divides the counter's rise since `before` by the frames run, so it belongs after the timing
// loop, when state.iterations() holds the final count: 50 allocations over 1000 frames report
// 0.05.
void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_FrameWithScheduledReminders(benchmark::State& state) {
  Wexlor::StudioLibrary::Register();
  engine::TestWorld world;
  // The schedule is static and the benchmark library may run this function several times, so each
  // run starts from an empty one.
  LocalNotifications::Reset();
  LocalNotifications::RegisterNotificationChannel({"schedule_channel_id", "Default Channel", "", 3});
  const engine::DateTime now(engine::WallClock::LocalNowTicks(), engine::DateTimeKind::Local);
  for (int i = 0; i < state.range(0); ++i) {
    // IDs and delays both start at 1: with 1000 reminders the last has ID 1000 and is due in 1000
    // days, the first in one day.
    LocalNotifications::SendNotificationWithExplicitID(
        {"Title", "Body", now.AddDays(1 + i), engine::TimeSpan::FromDays(1)}, "schedule_channel_id", i + 1);
  }
  world.RunFrames(3);
  const long before = bench::allocations.load();
  for (auto _ : state) world.Step();
  ReportAllocations(state, before);
  LocalNotifications::Reset();
}
// The run with 0 reminders gives the cost of the bare frame, against which the other two are read.
BENCHMARK(BM_FrameWithScheduledReminders)->Arg(0)->Arg(8)->Arg(1000);

// Keeps the quality level in a field and hands out events that this benchmark never raises, so no
// ad or level load interrupts the counting.
struct Services : Wexlor::Perfomance::IPerformanceServices {
  int saved = 2;
  engine::Event<> a, b, c, d, e;
  engine::Event<const std::string&> f;
  int GetQualitySettings() override { return saved; }
  void SetQualitySettings(int level) override { saved = level; }
  engine::Event<>& OnInterstitialStart() override { return a; }
  engine::Event<>& OnInterstitialEnd() override { return b; }
  engine::Event<>& OnRewardedStart() override { return c; }
  engine::Event<const std::string&>& OnRewardedEnd() override { return f; }
  engine::Event<>& OnLevelLoadStart() override { return d; }
  engine::Event<>& OnLevelLoadEnd() override { return e; }
};

void BM_FrameWithAdaptiveQuality(benchmark::State& state) {
  Wexlor::StudioLibrary::Register();
  engine::TestWorld world;
  Services services;
  // Set before the controller is created and woken, so the services are there from its first call.
  Wexlor::Perfomance::IPerformanceServices::Instance = &services;
  auto* controller =
      engine::GameObject::Create("AdaptivePerformance")->AddComponent<Wexlor::Perfomance::AdaptivePerformanceController>();
  controller->checkFPSPause = {100000};  // one long window: every frame is a steady counting frame
  controller->ManualAwake();
  world.RunFrames(3);
  const long before = bench::allocations.load();
  for (auto _ : state) world.Step();
  ReportAllocations(state, before);
  // The services are a local of this function, so the static pointer must not outlive them.
  Wexlor::Perfomance::IPerformanceServices::Instance = nullptr;
}
BENCHMARK(BM_FrameWithAdaptiveQuality);

}  // namespace

BENCHMARK_MAIN();

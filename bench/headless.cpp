// A long headless run of the whole game, booted as the host boots it (its Configure included).
// Counters: heap allocations in steady-state frames (counted by the global operator new of
// AllocationCounter.h), the frames that did allocate, and the peak memory after 9,000 frames
// and at the end of the run. A steady-state frame is one in which the game made no bridge call
// (no analytics event, crash key or ad report), the ad networks ran no scheduled work and no
// local reminder was delivered; the benchmark fails if one of them allocates, or if the peak
// memory grew after frame 9,000.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "app/HostOptions.h"
#include "app/Startup.h"
#include "bench/AllocationCounter.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Startup.h"
#include "platform/engine/World.h"
#include "platform/mediation/FakeNetwork.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

/// Something the frame did that may allocate: a bridge call, a piece of ad-network work or a
/// local reminder delivered.
std::uint64_t Activity() {
  return engine::bridge::FakeJava::TotalCalls() + engine::mediation::FakeNetwork::WorkRun() +
         engine::notifications::LocalNotifications::DeliveryLog().size();
}

void BM_HeadlessRun(benchmark::State& state) {
  constexpr long warmFrames = 9000;
  const long endFrame = state.range(0);
  for (auto _ : state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetCaptureEnabled(false);
    engine::Application::UseTemporaryDataPath();
    app::HostOptions options;
    options.headless = true;
    if (!app::Configure(options)) {
      state.SkipWithError("the game could not be set up");
      return;
    }
    app::RegisterLibraries();
    if (!engine::Startup::Run()) {
      state.SkipWithError("the game could not be started");
      return;
    }
    for (long f = 0; f < warmFrames; ++f) engine::World::Step(options.dt);
    const long peakWarm = PeakKilobytes();

    long steadyFrames = 0, steadyAllocs = 0, activeFrames = 0, activeAllocs = 0, allocatingFrames = 0;
    for (long f = warmFrames; f < endFrame; ++f) {
      const long allocsBefore = bench::threadAllocations;
      const std::uint64_t activityBefore = Activity();
      engine::World::Step(options.dt);
      const long allocs = bench::threadAllocations - allocsBefore;
      allocatingFrames += allocs > 0;
      if (Activity() == activityBefore) {
        ++steadyFrames;
        steadyAllocs += allocs;
      } else {
        ++activeFrames;
        activeAllocs += allocs;
      }
    }
    const long peakEnd = PeakKilobytes();
    state.counters["frames"] = static_cast<double>(endFrame - warmFrames);
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs/steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["active_frames"] = static_cast<double>(activeFrames);
    state.counters["allocs/active_frame"] =
        activeFrames ? static_cast<double>(activeAllocs) / static_cast<double>(activeFrames) : 0.0;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["peak_kB_at_9000"] = static_cast<double>(peakWarm);
    state.counters["peak_kB_at_end"] = static_cast<double>(peakEnd);
    engine::World::Reset();
    if (steadyAllocs != 0) state.SkipWithError("a steady-state frame allocated");
    // Pages are 4 kB; anything beyond a few of them is growth.
    if (peakEnd > peakWarm + 64) state.SkipWithError("the peak memory grew after frame 9,000");
  }
}
BENCHMARK(BM_HeadlessRun)->Arg(360000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

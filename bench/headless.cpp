// A long headless run of the whole game, booted as the host boots it (its Configure included).
// Counters: heap allocations in steady-state frames (counted by the global operator new of
// AllocationCounter.h), the frames that did allocate, the process's memory after 9,000 frames
// and its largest value after that. A steady-state frame is one in which the game made no bridge
// call (no analytics event, crash key or ad report), the ad networks ran no scheduled work and no
// local reminder was delivered; the benchmark fails if one of them allocates, or if the memory
// grew after frame 9,000.
//
// Memory is the process's own: the heap in use (what malloc handed out and has not taken back,
// in every arena) and the anonymous resident memory (heap pages, stacks, anonymous mappings),
// sampled every 1,000 frames. The peak resident size is only reported: it also counts pages of
// the executable and its libraries, which the kernel reads in (128 kB of read-ahead at a time)
// when code runs for the first time, so it steps up by 128 kB in some runs when the game first
// does something new long after frame 9,000 (at frame 14,000 here), while the heap in use and
// the anonymous memory stay where they were.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/HostOptions.h"
#include "app/Startup.h"
#include "bench/AllocationCounter.h"
#include "bench/FreshDataFolder.h"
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

struct Heap {
  double inUseKb;   // handed out and not freed (small blocks and mapped ones)
  double systemKb;  // taken from the system (the arenas and mapped blocks)
};
/// The anonymous resident memory in kB (RssAnon of /proc/self/status), or -1.
long AnonymousKilobytes() {
  long kb = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status))
      if (std::strncmp(line, "RssAnon:", 8) == 0) kb = std::strtol(line + 8, nullptr, 10);
    std::fclose(status);
  }
  return kb;
}

Heap HeapNow() {
  const struct mallinfo2 m = mallinfo2();
  return Heap{static_cast<double>(m.uordblks + m.hblkhd) / 1024.0, static_cast<double>(m.arena + m.hblkhd) / 1024.0};
}

/// Something the frame did that may allocate: a bridge call or a piece of ad-network work.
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
    bench::FreshDataFolder();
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
    const Heap heapWarm = HeapNow();
    const long anonWarm = AnonymousKilobytes();
    long anonMax = anonWarm;
    double inUseMax = heapWarm.inUseKb, systemMax = heapWarm.systemKb;
    long peakSteps = 0, lastPeakStep = 0, peakSeen = peakWarm;
    double systemAtLastStep = heapWarm.systemKb;

    long steadyFrames = 0, steadyAllocs = 0, activeFrames = 0, activeAllocs = 0, allocatingFrames = 0;
    for (long f = warmFrames; f < endFrame; ++f) {
      if ((f - warmFrames) % 1000 == 999) {
        const Heap h = HeapNow();
        anonMax = std::max(anonMax, AnonymousKilobytes());
        inUseMax = std::max(inUseMax, h.inUseKb);
        systemMax = std::max(systemMax, h.systemKb);
        if (const long peak = PeakKilobytes(); peak > peakSeen) {
          peakSeen = peak;
          ++peakSteps;
          lastPeakStep = f + 1;
          systemAtLastStep = h.systemKb;
        }
      }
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
    state.counters["peak_steps_after_9000"] = static_cast<double>(peakSteps);
    state.counters["last_peak_step_frame"] = static_cast<double>(lastPeakStep);
    state.counters["heap_system_kB_at_9000"] = heapWarm.systemKb;
    state.counters["heap_system_kB_at_last_step"] = systemAtLastStep;
    state.counters["heap_system_kB_max"] = systemMax;
    state.counters["heap_in_use_kB_at_9000"] = heapWarm.inUseKb;
    state.counters["heap_in_use_kB_max_after"] = inUseMax;
    state.counters["anon_kB_at_9000"] = static_cast<double>(anonWarm);
    state.counters["anon_kB_max_after"] = static_cast<double>(anonMax);
    engine::World::Reset();
    if (steadyAllocs != 0) state.SkipWithError("a steady-state frame allocated");
    // Both move by what is in flight at a sample (a request, a log line) and by a page or two
    // of a stack first touched; anything beyond that is growth.
    if (inUseMax > heapWarm.inUseKb + 64) state.SkipWithError("the heap in use grew after frame 9,000");
    if (anonWarm < 0 || anonMax > anonWarm + 64) state.SkipWithError("the process's own memory grew after frame 9,000");
  }
}
BENCHMARK(BM_HeadlessRun)->Arg(360000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

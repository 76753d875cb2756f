// A reference stage played by the bot, headless: the game boots as the host boots it with level 3
// saved, the bot presses Play and plays the level's first stage (steering toward the nearest
// head, picking upgrades) until the stage is won or lost. The shared random generator is seeded
// (3, as the bot), so every run plays the same stage, and so does every repetition of a run
// (--benchmark_repetitions: each starts from a fresh data folder). Counters, over the frames from
// the stage's start to its outcome:
//  - sim_s_per_wall_s: seconds of game time simulated per second of wall time (the frames run
//    back to back at 1/60 s);
//  - allocs/steady_frame: heap allocations per steady-state frame (counted by the global
//    operator new of AllocationCounter.h), a steady-state frame being one with no bridge call
//    (analytics event, crash key, ad report), no ad-network work, no level-state change, no
//    object created (a unit built, a pooled effect grown) and no chain unit fed into a chain or
//    killed in it;
//  - sim_s_per_cpu_s: the same over the thread's CPU time, steadier on a loaded machine;
//  - allocs/active_frame and the counts of both kinds of frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdlib>

#include "app/Autoplay.h"
#include "app/AutoplayLevel.h"
#include "app/HostOptions.h"
#include "app/Startup.h"
#include "bench/AllocationCounter.h"
#include "bench/FreshDataFolder.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/levels/LevelController.h"
#include "platform/bridge/FakeJava.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Startup.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/mediation/FakeNetwork.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::uint64_t Activity() {
  return engine::bridge::FakeJava::TotalCalls() + engine::mediation::FakeNetwork::WorkRun() + engine::Object::IdsIssued();
}

/// One frame of the stage, apart from the frames before it (a profiler can be told to count only
/// these: --toggle-collect on this function).
[[gnu::noinline]] void StageFrame(double dt) { engine::World::Step(dt); }

/// Units in the stage's chains plus the units killed: it changes when a unit is fed or dies.
long ChainCount() {
  LevelController* controller = LevelController::Active();
  if (controller == nullptr) return 0;
  long n = controller->KilledUnitsCount() * 1000L;
  for (const auto& ref : controller->AddedChainControllers())
    if (const ChainUnitsController* chain = ref.Get()) n += static_cast<long>(chain->Units().size());
  return n;
}

void BM_LevelThreeStage(benchmark::State& state) {
  for (auto _ : state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetCaptureEnabled(false);
    bench::FreshDataFolder();
    engine::Random::InitState(3);
    engine::Prefs::SetString("game_level", R"({"currentValue":3,"uniqueID":"game_level"})");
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
    app::Autoplay::Install();
    app::AutoplayLevel::Install(3);
    int stateChanges = 0;
    bool started = false, ended = false;
    engine::Subscription levelStates = GameLevelsManager::OnLevelStateChanged.Subscribe([&](LevelState s) {
      ++stateChanges;
      if (s == LevelState::Started) started = true;
      if (s == LevelState::Completed || s == LevelState::Failed) ended = true;
    });
    long frames = 0;
    while (!started && frames < 60L * 120) {
      engine::World::Step(options.dt);
      ++frames;
    }
    if (!started) {
      state.SkipWithError("the stage never started");
      return;
    }
    long steadyFrames = 0, steadyAllocs = 0, activeFrames = 0, activeAllocs = 0, stageFrames = 0;
    const bool traceSites = std::getenv("CHAINCRAWL_ALLOC_SITES") != nullptr;
    const double gameStart = engine::Time::timeAsDouble();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    while (!ended && stageFrames < 60L * 600) {
      const long allocsBefore = bench::threadAllocations;
      const std::uint64_t activityBefore = Activity();
      const int changesBefore = stateChanges;
      const long chainBefore = ChainCount();
      bench::TraceSites(traceSites);
      StageFrame(options.dt);
      bench::TraceSites(false);
      ++stageFrames;
      const long allocs = bench::threadAllocations - allocsBefore;
      if (Activity() == activityBefore && stateChanges == changesBefore && ChainCount() == chainBefore) {
        ++steadyFrames;
        steadyAllocs += allocs;
        bench::KeepSites(true);
      } else {
        bench::KeepSites(false);
        ++activeFrames;
        activeAllocs += allocs;
      }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    const double game = engine::Time::timeAsDouble() - gameStart;
    if (traceSites) bench::PrintSites(std::atoi(std::getenv("CHAINCRAWL_ALLOC_SITES")));
    state.counters["stage_frames"] = static_cast<double>(stageFrames);
    state.counters["game_seconds"] = game;
    state.counters["sim_s_per_wall_s"] = wall > 0 ? game / wall : 0.0;
    state.counters["sim_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0.0;
    state.counters["steady_frames"] = static_cast<double>(steadyFrames);
    state.counters["allocs/steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["active_frames"] = static_cast<double>(activeFrames);
    state.counters["allocs/active_frame"] =
        activeFrames ? static_cast<double>(activeAllocs) / static_cast<double>(activeFrames) : 0.0;
    state.counters["stage_ended"] = ended ? 1.0 : 0.0;
    levelStates.Reset();
    app::AutoplayLevel::Uninstall();
    app::Autoplay::Uninstall();
    engine::World::Reset();
  }
}
BENCHMARK(BM_LevelThreeStage)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

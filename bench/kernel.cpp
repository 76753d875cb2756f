// What a frame of the engine costs: behaviour updates, suspended routines, event raises.
// Counters: ns per behaviour / routine per frame, heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

Routine Sleeper() {
  for (;;) co_await WaitForSeconds(1000.0f);
}

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_FrameWithBehaviours(benchmark::State& state) {
  TestWorld world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) GameObject::Create("b")->AddComponent<Spinner>();
  world.RunFrames(3);
  long before = bench::allocations.load();
  for (auto _ : state) world.Step();
  ReportAllocations(state, before);
  state.counters["ns/behaviour"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000);

void BM_FrameWithSuspendedRoutines(benchmark::State& state) {
  TestWorld world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) StartRoutine(Sleeper());
  world.RunFrames(3);
  long before = bench::allocations.load();
  for (auto _ : state) world.Step();
  ReportAllocations(state, before);
  state.counters["ns/routine"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithSuspendedRoutines)->Arg(1000)->Arg(10000);

void BM_RaiseEventWith100Subscribers(benchmark::State& state) {
  Event<int> ev;
  std::vector<Subscription> subs;
  long sum = 0;
  for (int i = 0; i < 100; ++i) subs.push_back(ev.Subscribe([&sum](int v) { sum += v; }));
  long before = bench::allocations.load();
  for (auto _ : state) ev.Invoke(1);
  benchmark::DoNotOptimize(sum);
  state.counters["allocs/raise"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaiseEventWith100Subscribers);

}  // namespace

BENCHMARK_MAIN();

// What a frame of the engine costs: behaviour updates, suspended routines, event raises, and
// calls sent to the handlers of an object. Counters: ns per behaviour / routine per frame, heap
// allocations per steady-state frame (and per send).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "platform/engine/Dispatch.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

// Each benchmark sets up its objects, reads the shared allocation counter and only then enters the
// timed loop, so setup is neither timed nor counted. Those that use a world run three frames
// first, which keeps first-frame work out of the figures. After the loop the counter is read again
// and the difference is divided by the iterations.
class Spinner : public Behaviour {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

// The loop never ends, so a routine whose wait runs out begins another and the number of live
// routines stays at n.
Routine Sleeper() {
  for (;;) co_await WaitForSeconds(1000.0f);
}

// Call it after the timed loop, with a count read just before that loop. Dividing as doubles keeps
// rare allocations visible: 5 over 1000 frames gives 0.005.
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
  // The rate divides behaviours updated by elapsed time, and the inversion turns that into seconds
  // per behaviour: 100 frames of 1000 in 1 ms give 1e8 per second, hence 1e-8 s, or 10 ns.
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
  // subs is declared after ev, so the subscriptions are destroyed while the event still exists.
  // One raise adds 100 to sum.
  for (int i = 0; i < 100; ++i) subs.push_back(ev.Subscribe([&sum](int v) { sum += v; }));
  long before = bench::allocations.load();
  for (auto _ : state) ev.Invoke(1);
  benchmark::DoNotOptimize(sum);
  state.counters["allocs/raise"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaiseEventWith100Subscribers);

class IHit {
 public:
  virtual ~IHit() = default;
  virtual void OnHit(int damage) = 0;
};
class HitTaker : public Behaviour, public IHit {
 public:
  long taken = 0;
  void OnHit(int damage) override { taken += damage; }
};

// A contact callback's path: an object of ten components, three of them handlers.
void BM_SendToTheHandlersOfAnObject(benchmark::State& state) {
  TestWorld world;
  GameObject* target = GameObject::Create("target");
  std::vector<HitTaker*> takers;
  for (int i = 0; i < 9; ++i) {
    // Indices 0, 3 and 6 get a HitTaker and the other six a Spinner, so a send has to pick the
    // handlers out among components that do not implement IHit.
    if (i % 3 == 0) takers.push_back(target->AddComponent<HitTaker>());
    else target->AddComponent<Spinner>();
  }
  world.RunFrames(3);
  Dispatch::Send<IHit>(target, [](IHit& h) { h.OnHit(1); });  // what the types implement is known now
  long before = bench::allocations.load();
  for (auto _ : state) Dispatch::Send<IHit>(target, [](IHit& h) { h.OnHit(1); });
  benchmark::DoNotOptimize(takers.front()->taken);
  state.counters["allocs/send"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SendToTheHandlersOfAnObject);

}  // namespace

BENCHMARK_MAIN();

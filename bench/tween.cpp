// Cost of the tween update: 10,000 running tweens, time per tween per frame, and heap
// allocations per steady-state frame (counted by the global operator new of AllocationCounter.h).
// Hit shakes: the cost and the allocations of making, running and completing the punch
// sequences a hit plays on a unit's parts, one hit a frame.
#include <benchmark/benchmark.h>

#include <vector>

// GCC cannot see that both new and delete are replaced (malloc paired with free).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/AllocationCounter.h"
#pragma GCC diagnostic pop
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

/// Runs frames with `roots` tweens or sequences holding `tweens` tweens in all, reporting time
/// per tween per frame and allocations per frame.
void MeasureFrames(benchmark::State& state, int roots, int tweens) {
  for (int i = 0; i < 10; ++i) tween::Manager::Update(kFrame, kFrame);  // all started
  if (tween::Manager::ActiveCount() != static_cast<size_t>(roots)) {
    state.SkipWithError("tweens did not start");
    return;
  }
  size_t frames = 0;
  const long before = bench::allocations.load();
  for (auto _ : state) {
    tween::Manager::Update(kFrame, kFrame);
    ++frames;
  }
  const long allocated = bench::allocations.load() - before;
  state.counters["tweens"] = tweens;
  state.counters["per_tween"] = benchmark::Counter(
      static_cast<double>(frames) * tweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0.0;
  if (allocated != 0) state.SkipWithError("the steady-state frame allocated");
}

// Float tweens through getter and setter: endless yoyo loops with an in-out ease.
void BM_FloatTweens(benchmark::State& state) {
  engine::World::Reset();
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.0001f * static_cast<float>(i))
        .SetEase(tween::Ease::InOutSine)
        .SetLoops(-1, tween::LoopType::Yoyo);
  }
  MeasureFrames(state, kTweens, kTweens);
  benchmark::DoNotOptimize(values.data());
  tween::Manager::Clear();
}
BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);

// Transform moves: each checks that its target still exists before writing it.
void BM_TransformTweens(benchmark::State& state) {
  engine::World::Reset();
  std::vector<engine::Transform*> transforms;
  transforms.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    engine::Transform* t = engine::GameObject::Create("mover")->transform();
    transforms.push_back(t);
    tween::DOLocalMove(t, engine::Vector3(1, 2, 3), 1.0f)
        .SetEase(tween::Ease::OutQuad)
        .SetLoops(-1, tween::LoopType::Restart);
  }
  MeasureFrames(state, kTweens, kTweens);
  tween::Manager::Clear();
  engine::World::Reset();
}
BENCHMARK(BM_TransformTweens)->Unit(benchmark::kMicrosecond);

// 1,000 looping sequences of ten parts each (10,000 tweens driven through sequences).
void BM_SequenceParts(benchmark::State& state) {
  engine::World::Reset();
  std::vector<float> values(kTweens, 0.0f);
  for (int s = 0; s < kTweens / 10; ++s) {
    tween::Sequence seq = tween::Sequence::Create();
    for (int p = 0; p < 10; ++p) {
      float* v = &values[static_cast<size_t>(s * 10 + p)];
      seq.Append(tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f));
    }
    seq.SetLoops(-1, tween::LoopType::Restart);
  }
  MeasureFrames(state, kTweens / 10, kTweens);
  benchmark::DoNotOptimize(values.data());
  tween::Manager::Clear();
}
BENCHMARK(BM_SequenceParts)->Unit(benchmark::kMicrosecond);

// A hit a frame on one of 20 units of 3 parts: the unit's running shake is completed and a new
// sequence joins a punch sequence per part (scale and rotation), as the game's hit shake does.
void BM_HitShakes(benchmark::State& state) {
  engine::World::Reset();
  constexpr int kUnits = 20, kParts = 3;
  std::vector<std::vector<engine::Transform*>> units(kUnits);
  for (auto& unit : units)
    for (int p = 0; p < kParts; ++p) unit.push_back(engine::GameObject::Create("part")->transform());
  std::vector<tween::Sequence> shakes(kUnits);
  size_t next = 0;
  auto hit = [&] {
    const size_t u = next++ % kUnits;
    tween::Sequence& shake = shakes[u];
    if (shake.IsActive()) shake.Kill(true);
    shake = tween::Sequence::Create();
    for (engine::Transform* t : units[u]) {
      tween::Sequence part = tween::Sequence::Create();
      part.Join(tween::DOPunchScale(t, engine::Vector3(0.2f, 0.2f, 0.2f), 0.3f, 10, 1.0f));
      part.Join(tween::DOPunchRotation(t, engine::Vector3(0, 0, 10), 0.3f, 10, 1.0f));
      shake.Join(part);
    }
    shake.SetTarget(units[u].front());
    tween::Manager::Update(kFrame, kFrame);
  };
  for (int i = 0; i < 4 * kUnits; ++i) hit();
  const long before = bench::allocations.load();
  for (auto _ : state) hit();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/hit"] = static_cast<double>(bench::allocations.load() - before) / frames;
  state.counters["tweens"] = static_cast<double>(tween::Manager::ActiveCount());
  tween::Manager::Clear();
  engine::World::Reset();
}
BENCHMARK(BM_HitShakes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// What the spline costs: projecting points onto, and evaluating, a 200-point spline, and placing a
// chain's parts along it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/spline/SplineLibrary.h"
#include "platform/spline/Spline.h"

using namespace engine;

namespace {

/// A wandering 200-point path, the shape of a long chain track.
spline::Spline* Track(int points) {
  auto* s = GameObject::Create("Track")->AddComponent<spline::Spline>();
  std::vector<Vector3> p;
  for (int i = 0; i < points; ++i) {
    float a = static_cast<float>(i) * 0.15f;
    p.emplace_back(static_cast<float>(i) * 0.8f + 3 * std::sin(a), 0, 6 * std::cos(a * 0.7f));
  }
  s->SetPoints(p);
  return s;
}

void BM_SplineProject(benchmark::State& state) {
  TestWorld world;
  spline::Spline* s = Track(static_cast<int>(state.range(0)));
  s->Length();
  std::mt19937 rng(1);
  std::vector<Vector3> probes;
  for (int i = 0; i < 1024; ++i) probes.push_back(s->EvaluatePosition(std::uniform_real_distribution<double>(0, 1)(rng)) +
                                                  Vector3(0.3f, 0.1f, -0.2f));
  spline::SplineSample out;
  size_t i = 0;
  double sum = 0;
  long before = bench::allocations.load();
  for (auto _ : state) {
    s->Project(probes[i++ & 1023], out);
    sum += out.percent;
  }
  benchmark::DoNotOptimize(sum);
  state.counters["allocs/call"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SplineProject)->Arg(200);

/// A point moving a little along the spline between two projections, as a chain's moved part
/// does from frame to frame (the search starts from the last winner).
void BM_SplineProjectMovingPoint(benchmark::State& state) {
  TestWorld world;
  spline::Spline* s = Track(static_cast<int>(state.range(0)));
  spline::SplineSample out;
  double p = 0.1;
  double sum = 0;
  for (auto _ : state) {
    p += 0.0002;
    if (p > 0.9) p = 0.1;
    s->Project(s->EvaluatePosition(p) + Vector3(0.3f, 0.1f, -0.2f), out, 0.0, 1.0, false);
    sum += out.percent;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SplineProjectMovingPoint)->Arg(200);

void BM_SplineEvaluate(benchmark::State& state) {
  TestWorld world;
  spline::Spline* s = Track(static_cast<int>(state.range(0)));
  spline::SplineSample out;
  double p = 0;
  for (auto _ : state) {
    p += 0.000137;
    if (p > 1) p -= 1;
    s->Evaluate(p, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_SplineEvaluate)->Arg(200);

/// What a chain does every frame: a line of parts a unit apart placed front to back, the whole
/// line a little further along each time; one call per part, without the rotation.
void BM_SplinePlaceParts(benchmark::State& state) {
  TestWorld world;
  spline::Spline* s = Track(static_cast<int>(state.range(0)));
  const float length = s->Length();
  spline::SplineSample out;
  float head = 20;
  for (auto _ : state) {
    head += 0.025f;
    if (head > length) head = 20;
    for (int part = 0; part < 12; ++part) {
      s->EvaluateAtDistance(head - static_cast<float>(part), out, false);
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_SplinePlaceParts)->Arg(200);

}  // namespace

int main(int argc, char** argv) {
  spline::SplineLibrary::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// Cost of the debug tools' frame: the FPS counter over its 60-frame buffer with its display of
// three coloured labels (the display looks up cached texts, so a steady frame allocates
// nothing), and the function-plot demo moving its grid of points (10 x 10 and 50 x 50) onto an
// animated surface. Heap allocations per frame are counted by the global operator new of
// AllocationCounter.h.
#include <benchmark/benchmark.h>

// GCC cannot see that both new and delete are replaced (malloc paired with free).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/AllocationCounter.h"
#pragma GCC diagnostic pop
#include "debug/DebugLibrary.h"
#include "debug/fps/FpsCounter.h"
#include "debug/fps/FpsDisplay.h"
#include "debug/graph/Graph.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"

namespace {

using namespace Wexlor::DeveloperUtilities;
using DebugTools::Graph;
using DebugTools::GraphFunctionName;

constexpr double kFrame = 1.0 / 60.0;

void BM_FpsCounterAndDisplayFrame(benchmark::State& state) {
  engine::World::Reset();
  engine::GameObject* go = engine::GameObject::Create("FPSCounter");
  go->SetActive(false);
  go->AddComponent<FpsCounter>();
  auto* display = go->AddComponent<FpsDisplay>();
  display->_averageLabel = engine::GameObject::Create("Average", go->transform())->AddComponent<engine::Text>();
  display->_highestLabel = engine::GameObject::Create("Highest", go->transform())->AddComponent<engine::Text>();
  display->_lowestLabel = engine::GameObject::Create("Lowest", go->transform())->AddComponent<engine::Text>();
  display->_fpsColors = {{engine::Color::green, 50}, {engine::Color::yellow, 30}, {engine::Color::red, 0}};
  go->SetActive(true);
  // Alternating frame times move every number and colour each frame.
  for (int i = 0; i < 120; ++i) engine::World::Step(i % 2 ? kFrame : 1.0 / 25);
  long frames = 0;
  const long before = bench::allocations.load();
  for (auto _ : state) {
    engine::World::Step(frames % 2 ? kFrame : 1.0 / 25);
    ++frames;
  }
  const long allocated = bench::allocations.load() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0.0;
  engine::World::Reset();
}
BENCHMARK(BM_FpsCounterAndDisplayFrame)->Unit(benchmark::kMicrosecond);

void BM_FunctionPlotFrame(benchmark::State& state) {
  engine::World::Reset();
  const int resolution = static_cast<int>(state.range(0));
  auto point = engine::GameObject::CreateTemplate("Point");
  engine::GameObject* go = engine::GameObject::Create("Graph");
  go->SetActive(false);
  auto* graph = go->AddComponent<Graph>();
  graph->pointPrefab = point->transform();
  graph->_resolution = resolution;
  graph->_function = GraphFunctionName::Torus;
  go->SetActive(true);
  for (int i = 0; i < 3; ++i) engine::World::Step(kFrame);  // the points are made
  long frames = 0;
  const long before = bench::allocations.load();
  for (auto _ : state) {
    engine::World::Step(kFrame);
    ++frames;
  }
  const long allocated = bench::allocations.load() - before;
  state.counters["points"] = static_cast<double>(resolution * resolution);
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0.0;
  engine::World::Reset();
}
BENCHMARK(BM_FunctionPlotFrame)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  engine::Debug::SetConsoleEnabled(false);
  DebugTools::DebugLibrary::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

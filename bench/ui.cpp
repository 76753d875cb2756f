// What the UI costs a frame: 200 elements on 3 canvases, laid out by layout groups (a column of
// rows on each canvas, images and texts in the rows, some with layout elements). Idle: nothing
// changes. Changing: one element's preferred width changes every frame, in turn. Hit tests: the
// pointer's hit test over that UI at points across the screen. Counters: ns per frame (or per hit
// test), heap allocations per frame (or per hit test).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/engine/EngineLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

using namespace engine;

namespace {

RectTransform* Element(const std::string& name, Transform* parent, Vector2 size) {
  GameObject* g = GameObject::Create(name, parent);
  auto* r = g->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  return r;
}

/// 3 canvases, each a column of 5 rows of 12 cells: 3 x (1 canvas + 1 column + 5 rows + 60 cells)
/// = 201 elements. Returns the cells' layout elements.
std::vector<LayoutElement*> BuildUI() {
  std::vector<LayoutElement*> elements;
  for (int c = 0; c < 3; ++c) {
    GameObject* canvas = GameObject::Create("Canvas" + std::to_string(c));
    canvas->AddComponent<Canvas>()->sortingOrder = c;
    RectTransform* column = Element("Column", canvas->transform(), {1000, 1500});
    auto* vertical = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 10;
    vertical->padding = RectOffset{10, 10, 10, 10};
    vertical->childForceExpandHeight = false;
    for (int r = 0; r < 5; ++r) {
      RectTransform* row = Element("Row", column, {1000, 120});
      auto* horizontal = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
      horizontal->spacing = 4;
      horizontal->childForceExpandWidth = false;
      row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 120;
      for (int i = 0; i < 12; ++i) {
        RectTransform* cell = Element("Cell", row, {60, 60});
        if (i % 3 == 0) cell->gameObject()->AddComponent<Text>()->text = "cell";
        else cell->gameObject()->AddComponent<Image>();
        if (i % 2 == 0) {
          auto* e = cell->gameObject()->AddComponent<LayoutElement>();
          e->preferredWidth = 70;
          elements.push_back(e);
        }
      }
    }
  }
  return elements;
}

void Report(benchmark::State& state, long before) {
  state.counters["allocs/frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["ns/frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UIIdle(benchmark::State& state) {
  EngineLibrary::Register();
  TestWorld world;
  Screen::SetResolution(1080, 1920);
  BuildUI();
  world.RunFrames(10);
  long before = bench::allocations.load();
  for (auto _ : state) world.Step();
  Report(state, before);
}
BENCHMARK(BM_UIIdle);

void BM_UIOneElementChangingPerFrame(benchmark::State& state) {
  EngineLibrary::Register();
  TestWorld world;
  Screen::SetResolution(1080, 1920);
  std::vector<LayoutElement*> elements = BuildUI();
  // Each element in turn widens and narrows again: every frame one of them differs from the
  // frame before.
  size_t next = 0;
  auto change = [&] {
    LayoutElement* e = elements[next % elements.size()];
    e->preferredWidth = e->preferredWidth == 70 ? 90 : 70;
    ++next;
  };
  for (int i = 0; i < 2 * static_cast<int>(elements.size()); ++i) {
    change();
    world.Step();
  }
  long before = bench::allocations.load();
  for (auto _ : state) {
    change();
    world.Step();
  }
  Report(state, before);
  // The layout followed: the last changed cell has its new width.
  LayoutElement* last = elements[(next - 1) % elements.size()];
  auto* rect = RectTransform::Of(last->transform());
  if (rect->rect().width != last->preferredWidth) state.SkipWithError("the layout did not follow the change");
}
BENCHMARK(BM_UIOneElementChangingPerFrame);

void BM_UIHitTests(benchmark::State& state) {
  EngineLibrary::Register();
  TestWorld world;
  Screen::SetResolution(1080, 1920);
  BuildUI();
  world.RunFrames(10);
  // A grid of points over the screen, tested as the pointer's press is (the topmost hit) and as
  // a caller that wants every hit with a list it keeps.
  std::vector<Vector2> points;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 6; ++x) points.emplace_back(90.0f + 180.0f * x, 80.0f + 160.0f * y);
  std::vector<RaycastResult> hits;
  size_t next = 0, found = 0;
  auto test = [&] {
    const Vector2 p = points[next++ % points.size()];
    if (EventSystem::RaycastTop(p) != nullptr) ++found;
    EventSystem::RaycastAll(p, hits);
  };
  for (size_t i = 0; i < points.size(); ++i) test();
  long before = bench::allocations.load();
  for (auto _ : state) test();
  Report(state, before);
  if (found == 0) state.SkipWithError("no hit test found anything");
}
BENCHMARK(BM_UIHitTests);

}  // namespace

BENCHMARK_MAIN();

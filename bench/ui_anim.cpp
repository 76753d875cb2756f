// Cost of showing and hiding with the animation kit: a screen of 20 animated elements shown and
// hidden (the calls, and the frames until each has ended), an element without helpers switched
// plainly (a component search per call), and the steady-state frame of 1,000 running loop
// animations with the heap allocations per frame (counted by the global operator new of
// AllocationCounter.h).
#include <benchmark/benchmark.h>

#include <vector>

// GCC cannot see that both new and delete are replaced (malloc paired with free).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/AllocationCounter.h"
#pragma GCC diagnostic pop
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "ui_anim/SimpleAnimationExtensions.h"
#include "ui_anim/UIAnimLibrary.h"
#include "ui_anim/components/LoopScaleAnimation.h"
#include "ui_anim/components/OnDisableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnEnableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnEnableMoveAnimation.h"

namespace {

using namespace Features::SimpleAnimation;
using engine::GameObject;

constexpr double kFrame = 1.0 / 60.0;

GameObject* Element(const char* name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->SetActive(false);
  go->AddComponent<engine::RectTransform>();
  return go;
}

/// A screen: a root that fades in and out, and `children` panels that slide in.
GameObject* Screen(int children) {
  GameObject* root = Element("Screen", nullptr);
  root->AddComponent<engine::CanvasGroup>();
  root->AddComponent<SimpleAnimationOnEnableHelper>();
  root->AddComponent<SimpleAnimationOnDisableHelper>();
  root->AddComponent<OnEnableCanvasGroupFadeAnimation>()->settings.animationTime = 0.2f;
  root->AddComponent<OnDisableCanvasGroupFadeAnimation>()->settings.animationTime = 0.2f;
  for (int i = 0; i < children; ++i) {
    GameObject* panel = Element("Panel", root);
    panel->SetActive(true);
    panel->AddComponent<SimpleAnimationOnEnableHelper>();
    auto* move = panel->AddComponent<OnEnableMoveAnimation>();
    move->settings.moveType = MovePreset::MoveType::Anchored;
    move->settings.offset = {0, -200, 0};
    move->settings.animationTime = 0.25f;
  }
  return root;
}

// One show and one hide of a 20-panel screen, each run to its end (0.25 s and 0.2 s of frames).
void BM_ScreenShowAndHide(benchmark::State& state) {
  engine::World::Reset();
  engine::Debug::SetConsoleEnabled(false);
  GameObject* screen = Screen(20);
  int ended = 0;
  for (auto _ : state) {
    SimpleAnimationExtensions::SetActiveWithAnimation(screen, [&] { ++ended; });
    for (int f = 0; f < 16; ++f) engine::World::Step(kFrame);
    SimpleAnimationExtensions::SetInactiveWithAnimation(screen, [&] { ++ended; });
    for (int f = 0; f < 13; ++f) engine::World::Step(kFrame);
  }
  if (ended != 2 * static_cast<int>(state.iterations())) state.SkipWithError("a show or hide did not end");
  state.counters["frames_per_iteration"] = 29;
  engine::World::Reset();
}
BENCHMARK(BM_ScreenShowAndHide)->Unit(benchmark::kMicrosecond);

// The call alone on the same screen (helpers from the cache, 21 tweens built, the 21 it replaces
// killed), with the tween update that frees the killed ones.
void BM_ScreenShowCall(benchmark::State& state) {
  engine::World::Reset();
  GameObject* screen = Screen(20);
  SimpleAnimationExtensions::SetActiveWithAnimation(screen);
  for (auto _ : state) {
    SimpleAnimationExtensions::SetActiveWithAnimation(screen);
    tween::Manager::Update(0, 0);
  }
  tween::Manager::Clear();
  engine::World::Reset();
}
BENCHMARK(BM_ScreenShowCall)->Unit(benchmark::kMicrosecond);

// An element with ten plain components and no helpers: each call searches it (misses are not
// cached) and switches it at once.
void BM_PlainShowHide(benchmark::State& state) {
  engine::World::Reset();
  GameObject* go = Element("Plain", nullptr);
  for (int i = 0; i < 10; ++i) go->AddComponent<engine::CanvasGroup>();
  for (auto _ : state) {
    SimpleAnimationExtensions::SetActiveWithAnimation(go);
    SimpleAnimationExtensions::SetInactiveWithAnimation(go);
  }
  engine::World::Reset();
}
BENCHMARK(BM_PlainShowHide)->Unit(benchmark::kNanosecond);

// 1,000 elements pulsing with endless loop scales: the frame once every loop runs.
void BM_LoopFrames(benchmark::State& state) {
  engine::World::Reset();
  constexpr int kLoops = 1000;
  for (int i = 0; i < kLoops; ++i) {
    GameObject* go = Element("Badge", nullptr);
    auto* helper = go->AddComponent<SimpleAnimationLoopHelper>();
    auto* loop = go->AddComponent<LoopScaleAnimation>();
    loop->settings.startScale = {1, 1, 1};
    loop->settings.targetScale = {1.2f, 1.2f, 1.2f};
    loop->settings.loopType = tween::LoopType::Yoyo;
    loop->settings.animationTime = 0.4f + 0.0001f * static_cast<float>(i);
    go->SetActive(true);
    helper->PlayAnimation(nullptr);
  }
  for (int f = 0; f < 10; ++f) engine::World::Step(kFrame);
  size_t frames = 0;
  const long before = bench::allocations.load();
  for (auto _ : state) {
    engine::World::Step(kFrame);
    ++frames;
  }
  const long allocated = bench::allocations.load() - before;
  state.counters["loops"] = kLoops;
  state.counters["per_loop"] = benchmark::Counter(static_cast<double>(frames) * kLoops,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0.0;
  if (allocated != 0) state.SkipWithError("the steady-state frame allocated");
  tween::Manager::Clear();
  engine::World::Reset();
}
BENCHMARK(BM_LoopFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The frames below run the libraries' hooks (tweens advance in the frame): registered as the
  // host registers them.
  Features::SimpleAnimation::UIAnimLibrary::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

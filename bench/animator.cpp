// What the animators cost per frame: many animators looping states with clip events and state
// reports delivered to a handler, and cross-fading now and then. Counters: ns per animator per
// frame, heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/EngineLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/IAnimationEventHandler.h"
#include "platform/engine/animation/IAnimatorStateEnterHandler.h"

using namespace engine;

namespace {

class Listener : public Behaviour, public IAnimationEventHandler, public IAnimatorStateEnterHandler {
 public:
  long events = 0;
  void OnAnimationEvent(const AnimationEvent&) override { ++events; }
  void OnAnimatorStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++events; }
};

void BM_AnimatorsFrame(benchmark::State& state) {
  TestWorld world(1.0 / 60);
  auto controller = DataAsset::Create<AnimatorController>("Bench");
  AnimatorControllerLayer layer;
  AnimatorState run;
  run.name = "Run";
  run.length = 0.5f;
  run.loop = true;
  run.reporter = true;
  run.events = {{0.1f, "Step"}, {0.35f, "Step"}};
  AnimatorState attack;
  attack.name = "Attack";
  attack.length = 0.4f;
  attack.reporter = true;
  attack.events = {{0.1f, "InvokeOnAttackStarted"}, {0.2f, "InvokeOnAttackReleased"}, {0.4f, "InvokeOnAttackEnded"}};
  layer.states = {run, attack};
  controller->layers.push_back(layer);
  const int n = static_cast<int>(state.range(0));
  std::vector<Animator*> animators;
  for (int i = 0; i < n; ++i) {
    GameObject* g = GameObject::Create("Model");
    g->AddComponent<Listener>();
    auto* a = g->AddComponent<Animator>();
    a->runtimeAnimatorController = controller.get();
    animators.push_back(a);
  }
  world.RunFrames(120);
  long before = bench::allocations.load();
  int frame = 0;
  for (auto _ : state) {
    // A few animators change state every frame, as attacks come and go.
    for (int k = 0; k < 8; ++k) {
      Animator* a = animators[static_cast<size_t>((frame * 8 + k) % n)];
      a->CrossFadeInFixedTime(frame % 2 ? "Run" : "Attack", 0.1f);
    }
    ++frame;
    world.Step();
  }
  state.counters["allocs/frame"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["ns/animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorsFrame)->Arg(100)->Arg(1000);

// A curve evaluated at a moving time, as the chains' wave and tail effects do per unit: two keys
// (the content's curves) and five. The time is for 64 evaluations.
void BM_CurveEvaluate(benchmark::State& state) {
  std::vector<Keyframe> keys;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) keys.emplace_back(static_cast<float>(i) / static_cast<float>(n - 1), i % 2 ? 1.0f : 0.25f);
  const AnimationCurve curve(keys);
  float t = 0.0f, sum = 0.0f;
  for (auto _ : state) {
    for (int i = 0; i < 64; ++i) {
      t += 0.0173f;
      if (t > 1.0f) t -= 1.0f;
      sum += curve.Evaluate(t);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(5);

}  // namespace

int main(int argc, char** argv) {
  engine::EngineLibrary::Register();  // the animation phase, as the host has it
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

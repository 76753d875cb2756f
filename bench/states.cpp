// What a stage's unit state machines cost per frame when nothing changes state: 13 machines
// shaped like a chain unit's "alive" state (four behaviours with no frame work, three
// transitions each guarded by one condition, one of which polls a value every frame and none of
// which fires). The second argument gives every part frame work (what the machines cost when
// each part must be called). The time is for one frame of ManualUpdate and ManualLateUpdate of
// every machine, outside the world's frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/states/StateMachine.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using namespace Core::States;

int polledValue = 100;  // what the polling conditions read; never low enough to fire

class IdleBehavior : public StateBehavior {
 public:
  bool framework = false;
  void Initialize(StateMachine*) override {}
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnExit() override {}
  bool CanExit() override { return true; }
  bool HasFrameUpdate() const override { return framework; }
  template <class V>
  void Fields(V& v) {
    v("framework", framework);
  }
};

class PollCondition : public StateCondition {
 public:
  bool polls = false;
  bool framework = false;
  void Initialize(StateMachine*) override {}
  void OnEnter() override { done = false; }
  void OnUpdate() override {
    if (polls && polledValue <= 0) done = true;
  }
  void OnExit() override {}
  bool IsDone() override { return done; }
  bool HasFrameUpdate() const override { return polls || framework; }
  template <class V>
  void Fields(V& v) {
    v("polls", polls);
    v("framework", framework);
  }

 private:
  bool done = false;
};

class BenchMachine : public StateMachine {
 public:
  void Build() {
    CreateStates();
    ChangeCurrentState(startState);
  }

 protected:
  bool FindInContext(ContextRequest&) override { return false; }
};

void BM_UnitStateMachinesFrame(benchmark::State& state) {
  const bool everyPartWorks = state.range(0) != 0;
  engine::TestWorld world(1.0 / 60);
  std::vector<std::unique_ptr<engine::DataAsset>> assets;
  auto make = [&assets]<class T>(T*) {
    auto a = engine::DataAsset::Create<T>("part");
    T* raw = a.get();
    assets.push_back(std::move(a));
    return raw;
  };
  auto* alive = make(static_cast<StateData*>(nullptr));
  auto* dead = make(static_cast<StateData*>(nullptr));
  for (int i = 0; i < 4; ++i) {
    auto* b = make(static_cast<IdleBehavior*>(nullptr));
    b->framework = everyPartWorks;
    alive->behaviors.push_back(b);
  }
  for (int i = 0; i < 3; ++i) {
    auto* c = make(static_cast<PollCondition*>(nullptr));
    c->polls = i == 1;
    c->framework = everyPartWorks;
    alive->transitions.emplace_back(dead, std::vector<StateCondition*>{c});
  }
  std::vector<BenchMachine*> machines;
  for (int i = 0; i < 13; ++i) {
    auto* m = engine::GameObject::Create("Unit")->AddComponent<BenchMachine>();
    m->startState = alive;
    m->statesData = {alive, dead};
    m->Build();
    machines.push_back(m);
  }
  for (auto _ : state) {
    for (BenchMachine* m : machines) m->ManualUpdate();
    for (BenchMachine* m : machines) m->ManualLateUpdate();
  }
  benchmark::DoNotOptimize(machines.front()->currentStateData);
}
BENCHMARK(BM_UnitStateMachinesFrame)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();

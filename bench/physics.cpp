// What the physics costs: a step with moving trigger colliders among static ones (and how it grows
// with their number), and raycasts. Counters: ns per collider per step, heap allocations per
// steady-state step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/EngineLibrary.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class Counter : public Behaviour, public ITriggerEnterHandler, public ITriggerExitHandler {
 public:
  long contacts = 0;
  void OnTriggerEnter(Collider&) override { ++contacts; }
  void OnTriggerExit(Collider&) override { ++contacts; }
};

struct Mover {
  Rigidbody* body;
  Vector3 centre;
  float radius, phase, speed;
};

/// `total` colliders at a constant density: a third are trigger spheres on kinematic bodies
/// circling around, the rest static spheres and boxes.
struct Field {
  std::vector<Mover> movers;
  std::vector<Counter*> counters;
  float t = 0;
  explicit Field(int total) {
    std::mt19937 rng(5);
    const float side = 2.0f * std::sqrt(static_cast<float>(total));  // about 4 square units each
    std::uniform_real_distribution<float> pos(-side / 2, side / 2), unit(0, 1);
    const int moving = total / 3;
    for (int i = 0; i < total - moving; ++i) {
      GameObject* g = GameObject::Create("Static");
      g->transform()->localPosition = Vector3(pos(rng), 0, pos(rng));
      if (i % 2) g->AddComponent<SphereCollider>()->radius = 0.3f + 0.3f * unit(rng);
      else g->AddComponent<BoxCollider>()->size = Vector3(0.5f, 1, 0.5f + unit(rng));
    }
    for (int i = 0; i < moving; ++i) {
      GameObject* g = GameObject::Create("Mover");
      Vector3 c(pos(rng), 0, pos(rng));
      g->transform()->localPosition = c;
      auto* rb = g->AddComponent<Rigidbody>();
      rb->isKinematic = true;
      auto* s = g->AddComponent<SphereCollider>();
      s->radius = 0.25f;
      s->isTrigger = true;
      counters.push_back(g->AddComponent<Counter>());
      movers.push_back(Mover{rb, c, 1 + 2 * unit(rng), 6.28f * unit(rng), 0.5f + unit(rng)});
    }
  }
  void Step() {
    t += 0.02f;
    for (Mover& m : movers) {
      float a = m.phase + m.speed * t;
      m.body->MovePosition(m.centre + Vector3(std::cos(a), 0, std::sin(a)) * m.radius);
    }
    Physics::Simulate(0.02f);
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  TestWorld world;
  const int total = static_cast<int>(state.range(0));
  Field field(total);
  for (int i = 0; i < 100; ++i) field.Step();  // warm up: every storage at its size
  long before = bench::allocations.load();
  for (auto _ : state) field.Step();
  state.counters["allocs/step"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["ns/collider"] = benchmark::Counter(static_cast<double>(state.iterations()) * total,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  long contacts = 0;
  for (Counter* c : field.counters) contacts += c->contacts;
  state.counters["contacts/step"] = static_cast<double>(contacts) / static_cast<double>(state.iterations() + 100);
}
// 3,000 is the target case: 1,000 moving triggers among 2,000 static colliders.
BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(1000)->Arg(2000)->Arg(3000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  TestWorld world;
  const int total = static_cast<int>(state.range(0));
  Field field(total);
  field.Step();
  std::mt19937 rng(9);
  const float side = 2.0f * std::sqrt(static_cast<float>(total));
  std::uniform_real_distribution<float> pos(-side / 2, side / 2), angle(0, 6.2831853f);
  struct Cast {
    Vector3 origin, direction;
  };
  std::vector<Cast> casts;
  for (int i = 0; i < 1024; ++i) {
    float a = angle(rng);
    casts.push_back(Cast{Vector3(pos(rng), 0, pos(rng)), Vector3(std::cos(a), -0.02f, std::sin(a)).normalized()});
  }
  size_t i = 0;
  long hits = 0;
  long before = bench::allocations.load();
  for (auto _ : state) {
    const Cast& c = casts[i++ & 1023];
    RaycastHit hit;
    hits += Physics::Raycast(c.origin, c.direction, hit, 50.0f, LayerMask::Everything());
  }
  state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.counters["allocs/ray"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(2000);

void BM_OverlapSphere(benchmark::State& state) {
  TestWorld world;
  Field field(static_cast<int>(state.range(0)));
  field.Step();
  Collider* results[64];
  std::mt19937 rng(3);
  const float side = 2.0f * std::sqrt(static_cast<float>(state.range(0)));
  std::uniform_real_distribution<float> pos(-side / 2, side / 2);
  long found = 0;
  for (auto _ : state) found += Physics::OverlapSphereNonAlloc(Vector3(pos(rng), 0, pos(rng)), 3, results);
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(2000);

}  // namespace

int main(int argc, char** argv) {
  engine::EngineLibrary::Register();  // the physics step and its reset, as the host has them
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// What the physics costs: a step with moving trigger colliders among static ones (and how it grows
// with their number), a step shaped like a stage (a chain of a dozen triggers and a few bullets),
// and queries. Counters: ns per collider per step, heap allocations per steady-state step.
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
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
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

/// Shaped like a stage: a chain of 14 trigger boxes (0.9 units) nested three deep under a turning
/// root, running round a winding loop about 6 units around a solid capsule standing in for the
/// player; 5 dynamic bullets (a trigger sphere of 0.3 on a child of the body) flying out from the
/// player across the loop, each sent back to the muzzle when it has flown 12 units. Everything
/// repeats, so the contacts per step do not depend on how long it runs.
struct Stage {
  struct Unit {
    Transform* holder;
    float offset;
  };
  std::vector<Unit> units;
  std::vector<Rigidbody*> bullets;
  std::vector<Counter*> counters;
  Transform* chain = nullptr;
  float t = 0;
  int shots = 0;
  Stage() {
    GameObject* player = GameObject::Create("Player");
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->center = Vector3(0, 0.9f, 0);
    GameObject* root = GameObject::Create("Chain");
    chain = root->transform();
    GameObject* parts = GameObject::Create("Parts", chain);
    for (int i = 0; i < 14; ++i) {
      GameObject* holder = GameObject::Create("Holder", parts->transform());
      GameObject* part = GameObject::Create("Part", holder->transform());
      part->transform()->localScale = Vector3(1.1f, 1.1f, 1.1f);
      auto* box = part->AddComponent<BoxCollider>();
      box->size = Vector3(0.9f, 0.9f, 0.9f);
      box->isTrigger = true;
      counters.push_back(part->AddComponent<Counter>());
      units.push_back(Unit{holder->transform(), 0.17f * static_cast<float>(i)});
    }
    for (int i = 0; i < 5; ++i) {
      GameObject* g = GameObject::Create("Bullet");
      auto* rb = g->AddComponent<Rigidbody>();
      rb->useGravity = false;
      GameObject* hitbox = GameObject::Create("Hitbox", g->transform());
      auto* sphere = hitbox->AddComponent<SphereCollider>();
      sphere->radius = 0.3f;
      sphere->isTrigger = true;
      bullets.push_back(rb);
      Fire(rb);
      rb->SetPosition(rb->position() + rb->velocity() * (0.12f * static_cast<float>(i)));
    }
  }
  void Fire(Rigidbody* rb) {
    const float a = 6.2831853f * std::fmod(0.137f * static_cast<float>(shots++), 1.0f);
    rb->SetPosition(Vector3(0, 0.35f, 0.8f));
    rb->SetVelocity(Vector3(std::sin(a), 0, std::cos(a)) * 20.0f);
  }
  void Step() {
    t = std::fmod(t + 0.02f, 62.831853f);  // the whole motion repeats every 20 pi seconds
    chain->localRotation = Quaternion::Euler(0, 5.7295780f * t, 0);
    for (const Unit& u : units) {
      const float a = u.offset + 0.3f * t;
      const float r = 6 + std::sin(3 * a);
      u.holder->localPosition = Vector3(r * std::cos(a), 0.45f, r * std::sin(a));
      u.holder->localRotation = Quaternion::Euler(0, -57.29578f * a, 0);
    }
    for (Rigidbody* rb : bullets)
      if (rb->position().sqrMagnitude() > 144) Fire(rb);
    Physics::Simulate(0.02f);
  }
};

void BM_PhysicsStage(benchmark::State& state) {
  TestWorld world;
  Stage stage;
  for (int i = 0; i < 200; ++i) stage.Step();  // warm up: every storage at its size
  long before = bench::allocations.load();
  auto contacts = [&] {
    long n = 0;
    for (const Counter* c : stage.counters) n += c->contacts;
    return n;
  };
  const long contactsBefore = contacts();
  const bool aim = state.range(0) != 0;
  long hits = 0;
  for (auto _ : state) {
    stage.Step();
    // With an argument of 1, an aim line casts a ray from the player after each step.
    RaycastHit hit;
    if (aim) hits += Physics::Raycast(Vector3(0, 0.35f, 0.8f), Vector3::forward, hit, 30.0f);
  }
  state.counters["allocs/step"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["colliders"] = static_cast<double>(Physics::ColliderCount());
  if (aim) state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.counters["contacts/step"] =
      static_cast<double>(contacts() - contactsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The stage with props standing still among the moving parts, as a level has them: `props`
/// trigger boxes three levels down a level's holders. Their shapes are kept from step to step
/// while nothing they are built from changes; with a second argument of 1 the chain stands still
/// too (only the bullets fly), as while a stage waits on a screen.
void BM_PhysicsStageProps(benchmark::State& state) {
  TestWorld world;
  Stage stage;
  GameObject* level = GameObject::Create("Level");
  level->transform()->localPosition = Vector3(0, 0, 40);
  GameObject* props = GameObject::Create("Props", level->transform());
  props->transform()->localPosition = Vector3(0, 0, -40);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    GameObject* holder = GameObject::Create("Holder", props->transform());
    holder->transform()->localPosition = Vector3(9 * std::cos(a), 0, 9 * std::sin(a));
    holder->transform()->localRotation = Quaternion::Euler(0, 30.0f * static_cast<float>(i), 0);
    GameObject* prop = GameObject::Create("Prop", holder->transform());
    auto* box = prop->AddComponent<BoxCollider>();
    box->size = Vector3(1.5f, 2, 1.5f);
    box->isTrigger = true;
    stage.counters.push_back(prop->AddComponent<Counter>());
  }
  const bool still = state.range(1) != 0;
  auto step = [&] {
    if (!still) {
      stage.Step();
      return;
    }
    for (Rigidbody* rb : stage.bullets)
      if (rb->position().sqrMagnitude() > 144) stage.Fire(rb);
    Physics::Simulate(0.02f);
  };
  for (int i = 0; i < 200; ++i) stage.Step();  // the chain spread out on its loop
  for (int i = 0; i < 20; ++i) step();
  long before = bench::allocations.load();
  for (auto _ : state) step();
  state.counters["allocs/step"] =
      static_cast<double>(bench::allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["colliders"] = static_cast<double>(Physics::ColliderCount());
}
BENCHMARK(BM_PhysicsStageProps)->Args({6, 0})->Args({6, 1})->Unit(benchmark::kMicrosecond);

/// The same field of colliders, small, stepped through the grid (second argument 0) or through
/// the direct paths (1): where the size limit of the direct paths should lie.
void BM_PhysicsStepPaths(benchmark::State& state) {
  TestWorld world;
  const size_t before = physics::PhysicsWorld::DirectLimit();
  physics::PhysicsWorld::SetDirectLimit(state.range(1) ? 100000 : 0);
  const int total = static_cast<int>(state.range(0));
  Field field(total);
  for (int i = 0; i < 100; ++i) field.Step();
  for (auto _ : state) field.Step();
  state.counters["ns/collider"] = benchmark::Counter(static_cast<double>(state.iterations()) * total,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  physics::PhysicsWorld::SetDirectLimit(before);
}
BENCHMARK(BM_PhysicsStepPaths)->ArgsProduct({{16, 32, 48, 64, 96}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The big fields run after the small worlds: the simulation keeps the slots of colliders gone
// (as a game does between levels), which a small world run after them would walk too.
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

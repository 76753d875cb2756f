// What a battle frame costs: 500 projectiles in flight against 200 unit parts on the physics
// stand-in. A shooter in the middle of two rings of units fires volleys from a ring of muzzles,
// topping the flight up to 500 every frame; projectiles pierce one unit, end on the next or after
// 1.5 s, and every hit goes through the parts' Damageable to the unit's Health (which never runs
// out). Counters: projectiles in flight, hits per frame, heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "combat/CombatLibrary.h"
#include "combat/interactions/DamageData.h"
#include "combat/interactions/DamageDataPool.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/InteractionData.h"
#include "combat/interactions/TriggerArea.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ProjectileAutoDespawnAttribute.h"
#include "combat/weapons/ProjectileCollisionsAttribute.h"
#include "combat/weapons/ProjectileDamageAttribute.h"
#include "combat/weapons/ProjectileLineForceAttribute.h"
#include "combat/weapons/ProjectilePiercingAttribute.h"
#include "combat/weapons/ProjectilesFactory.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/pool/ObjectPool.h"

namespace {

using namespace Core::Weapons::Projectiles;
using Core::Characters::Interactions::InteractionData;
using Core::Characters::Interactions::Damageable::DamageData;
using Core::Characters::Interactions::Damageable::Health;
using Core::Characters::Interactions::Damageable::IDamageData;
using Core::Characters::Interactions::Detectable::TriggerArea;
using Core::Interactions::Damageable::Damageable;
using Core::Stats::Stat;
using Core::Stats::StatsConfig;
using Core::Stats::StatType;
using engine::GameObject;
using engine::Vector3;

// Simulates a steady exchange of fire and reports its time, allocations and hits per frame. The
// Battle constructor builds the bullet template, the units and the shooter, then warms the pool.
// Each Frame asks the factory for as many projectiles as are missing and steps the world, where
// hits come back through the Damageable subscriptions into a counter and the unit's Health. This
// constant ties the parts together: it sets the number of muzzles, the top-up target and the pool
// size.
constexpr int kInFlight = 500;
constexpr int kUnitLayer = 8;
constexpr int kProjectileLayer = 9;

// The world is declared first, so it exists before the constructor creates any object and is
// destroyed last, after subs and the factory. A Battle must stay at one address, because its hit
// callbacks capture this.
struct Battle {
  engine::TestWorld world{1.0 / 60.0};
  std::unique_ptr<StatsConfig> stats = engine::DataAsset::Create<StatsConfig>("Shooter");
  std::vector<std::unique_ptr<engine::DataAsset>> assets;
  std::unique_ptr<GameObject> bullet;
  GameObject* shooter = nullptr;
  std::unique_ptr<ProjectilesFactory> factory;
  std::shared_ptr<DamageData> shot;
  engine::SubscriptionSet subs;
  long hits = 0;

  // Ownership goes to assets as a base pointer and the typed pointer is returned. It stays valid
  // when the vector grows, since only the unique_ptr moves. T has to derive from DataAsset for the
  // cast to hold.
  template <class T>
  T* Asset() {
    assets.push_back(engine::DataAsset::Create<T>());
    return static_cast<T*>(assets.back().get());
  }

  Battle() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetCaptureEnabled(false);
    // Without this, 500 projectiles would add up to 500 * 499 / 2 = 124,750 possible pairs among
    // themselves, and the benchmark would no longer be about projectiles against parts.
    engine::Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
    // The bullet model.
    bullet = GameObject::CreateTemplate("Bullet");
    // The muzzles and the parts all sit at y = 0, so falling shots would drop away from their
    // targets.
    bullet->AddComponent<engine::Rigidbody>()->useGravity = false;
    GameObject* hitbox = GameObject::Create("Hitbox", bullet->transform());
    // The layer is set on the child because the child carries the collider.
    hitbox->layer = kProjectileLayer;
    auto* sphere = hitbox->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.1f;
    auto* area = hitbox->AddComponent<TriggerArea>();
    area->trigger = sphere;
    auto* projectile = bullet->AddComponent<Projectile>();
    projectile->triggerArea = area;
    auto* despawn = Asset<ProjectileAutoDespawnAttribute>();
    // At 60 steps a second this is 90 frames.
    despawn->delayToDespawn = 1.5f;
    projectile->attributes = {Asset<ProjectileLineForceAttribute>(), Asset<ProjectileDamageAttribute>(),
                              Asset<ProjectilePiercingAttribute>(), Asset<ProjectileCollisionsAttribute>(), despawn};
    // Two rings of units, 5 parts each: 20 units at radius 8, 20 at radius 14 (200 parts).
    for (int ring = 0; ring < 2; ++ring) {
      const float radius = ring == 0 ? 8.0f : 14.0f;
      for (int u = 0; u < 20; ++u) {
        // Units stand 18 degrees apart, and the outer ring is turned by half a step. Its first
        // unit is at 9 degrees, behind the gap between the inner units at 0 and 18.
        const float angle = (static_cast<float>(u) + 0.5f * static_cast<float>(ring)) * 2.0f * 3.14159265f / 20.0f;
        GameObject* unit = GameObject::Create("Unit");
        unit->transform()->SetPosition({radius * std::sin(angle), 0, radius * std::cos(angle)});
        // Facing outwards puts the unit's local x axis along the ring, so its row of parts lies
        // across the line of fire.
        unit->transform()->SetForward({std::sin(angle), 0, std::cos(angle)});
        auto* health = unit->AddComponent<Health>();
        Stat hp(StatType::Health, 1e9f);
        hp.minMaxValue = {0, 1e9f};
        health->Initialize(&hp);
        for (int p = 0; p < 5; ++p) {
          GameObject* part = GameObject::Create("Part", unit->transform());
          part->layer = kUnitLayer;
          // Offsets run from -1 to 1 in steps of 0.5, the width of a box, so the five parts touch
          // and form a wall 2.5 wide. Twenty walls cover 50 of the inner ring's circumference of
          // about 50.3.
          part->transform()->localPosition = {0.5f * static_cast<float>(p - 2), 0, 0};
          part->AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 0.5f};
          auto* damageable = part->AddComponent<Damageable>();
          // The five parts of a unit all drain the same Health. The subscriptions are kept in subs
          // for the life of the Battle.
          subs += damageable->OnHit.Subscribe([this, health](Damageable&, IDamageData& d) {
            ++hits;
            health->Remove(d.GetDamageValue());
          });
        }
      }
    }
    // The shooter: a ring of muzzles facing outwards, one preset used for any count.
    shooter = GameObject::Create("Shooter");
    // Inactive until spawnData is filled, so the helper first becomes active with its preset in
    // place.
    shooter->SetActive(false);
    auto* helper = shooter->AddComponent<ProjectilesSpawnHelper>();
    ProjectilesSpawnPreset preset;
    preset.projectilesCount = kInFlight;
    for (int i = 0; i < kInFlight; ++i) {
      const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / kInFlight;
      GameObject* muzzle = GameObject::Create("Muzzle", shooter->transform());
      muzzle->transform()->localPosition = {std::sin(angle), 0, std::cos(angle)};
      muzzle->transform()->SetForward({std::sin(angle), 0, std::cos(angle)});
      preset.spawnPoints.push_back(muzzle->transform());
    }
    helper->spawnData.push_back({ProjectileSpawnType::Front, {preset}});
    shooter->SetActive(true);
    stats->AddStat(std::make_shared<Stat>(StatType::ProjectileSpeed, 20));
    stats->AddStat(std::make_shared<Stat>(StatType::ProjectilePiercing, 1));
    stats->AddStat(std::make_shared<Stat>(StatType::CriticalChance, 0.2f));
    stats->AddStat(std::make_shared<Stat>(StatType::CriticalDamage, 0.5f));
    // Must be present even at 0, because TopUp uses the result of GetStat without a check and
    // writes the size of each volley here.
    stats->AddStat(std::make_shared<Stat>(StatType::ExtraProjectilesFront, 0));
    factory = std::make_unique<ProjectilesFactory>(stats.get(), projectile, helper);
    shot = std::make_shared<DamageData>(shooter->transform(), 10);
    // The 50 above the flight size are spares.
    pool::ObjectPool::WarmUp(bullet.get(), kInFlight + 50);
  }

  /// Tops the flight up to 500 at the end of this frame, turning the muzzle ring a little.
  void TopUp() {
    const int missing = kInFlight - static_cast<int>(pool::ObjectPool::SpawnedCount(bullet.get()));
    // Also keeps the extra count below from going negative when nothing is missing.
    if (missing <= 0) return;
    // A volley is one projectile plus the extras. With 480 in flight, 20 are missing and the stat
    // becomes 19.
    stats->GetStat(StatType::ExtraProjectilesFront)->baseValue = static_cast<float>(missing - 1);
    // Muzzles are 0.72 degrees apart and 7.3 is not a multiple of that, so successive volleys do
    // not leave along the same lines.
    shooter->transform()->Rotate({0, 7.3f, 0});
    engine::Transform* self = shooter->transform();
    // The transform pointer is captured by value, so the callback does not depend on this
    // function's locals if it runs after the return.
    factory->Create(shot, [self](const std::vector<IProjectile*>& list) {
      for (IProjectile* p : list) p->OnSpawn(InteractionData(self, nullptr));
    });
  }
  // The top-up is part of the measured frame, so spawning costs count along with the step.
  void Frame() {
    TopUp();
    world.Step();
  }
};

void BM_ProjectilesAgainstUnitParts(benchmark::State& state) {
  CombatLibrary::Register();  // the physics step, the pool, the routines and tweens, as the host has them
  Battle battle;
  // Five seconds is more than three projectile lifetimes of 1.5 s, so spawning and despawning have
  // settled before the counts are read.
  for (int i = 0; i < 300; ++i) battle.Frame();  // 5 s: every pool, list and buffer at its size
  const long hitsBefore = battle.hits;
  const long before = bench::allocations.load();
  for (auto _ : state) battle.Frame();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::allocations.load() - before) / frames;
  state.counters["hits/frame"] = static_cast<double>(battle.hits - hitsBefore) / frames;
  // A single reading after the last step, not an average over the run.
  state.counters["in flight"] = static_cast<double>(pool::ObjectPool::SpawnedCount(battle.bullet.get()));
  state.counters["colliders"] = static_cast<double>(engine::Physics::ColliderCount());
  state.counters["hit records"] = static_cast<double>(Core::Characters::Interactions::Damageable::DamageDataPool::Size());
}
// The iteration count is left to the library, which may call the function several times. Each call
// builds its own Battle and warms it up again.
BENCHMARK(BM_ProjectilesAgainstUnitParts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

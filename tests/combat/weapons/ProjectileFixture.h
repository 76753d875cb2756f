#pragma once
// A small battlefield on the physics stand-in: a shooter with muzzle points and stats, a bullet
// model, units made of parts standing in a line, and a trace of every hit a part takes.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/interactions/DamageData.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/InteractionData.h"
#include "combat/interactions/TriggerArea.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/IBounceTarget.h"
#include "combat/weapons/Projectile.h"
#include "combat/weapons/ProjectileAttribute.h"
#include "combat/weapons/ProjectilesFactory.h"
#include "combat/weapons/ProjectilesSpawnHelper.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/pool/ObjectPool.h"

namespace combat_test {

using Core::Characters::Interactions::InteractionData;
using Core::Characters::Interactions::Damageable::DamageData;
using Core::Characters::Interactions::Damageable::DamageEffect;
using Core::Characters::Interactions::Damageable::DamageEffectType;
using Core::Characters::Interactions::Damageable::IDamageData;
using Core::Characters::Interactions::Detectable::TriggerArea;
using Core::Interactions::Damageable::Damageable;
using Core::Stats::Stat;
using Core::Stats::StatsConfig;
using Core::Stats::StatType;
using Core::Weapons::Projectiles::IProjectile;
using Core::Weapons::Projectiles::Projectile;
using Core::Weapons::Projectiles::ProjectileAttribute;
using Core::Weapons::Projectiles::ProjectilesFactory;
using engine::GameObject;
using engine::Vector3;

constexpr int kUnitLayer = 8;
/// Projectiles never touch one another, as in the game's layer set-up.
constexpr int kProjectileLayer = 9;

/// A chain unit as the bounce sees it: the centre point to fly to.
class FakeUnit : public engine::Behaviour, public Core::Weapons::Projectiles::IBounceTarget {
 public:
  engine::Ref<engine::Transform> center;
  engine::Transform* GetCenterPoint() override { return center.Get(); }
};

class ProjectileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    engine::Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
    stats = engine::DataAsset::Create<StatsConfig>("ShooterStats");
    shooter = GameObject::Create("Shooter");
    shooter->transform()->SetPosition({0, 0, 0});
    // The spawn helper builds its table when it wakes: its data goes in before that.
    shooter->SetActive(false);
    helper = shooter->AddComponent<ProjectilesSpawnHelper>();
  }
  /// The shooter wakes up (and its spawn helper builds its table).
  void Wake() { shooter->SetActive(true); }
  /// The shooter's factory for a projectile model; the shooter wakes up here.
  std::unique_ptr<ProjectilesFactory> Factory(const std::unique_ptr<GameObject>& model) {
    Wake();
    return std::make_unique<ProjectilesFactory>(stats.get(), model->GetComponent<Projectile>(), helper);
  }
  void TearDown() override { pool::ObjectPool::Clear(); }

  /// A projectile model: a body without gravity, a trigger sphere on a child, the attributes.
  std::unique_ptr<GameObject> Model(const char* name, std::vector<ProjectileAttribute*> attributes, bool kinematic = false) {
    auto model = GameObject::CreateTemplate(name);
    auto* body = model->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = kinematic;
    GameObject* hitbox = GameObject::Create("Hitbox", model->transform());
    hitbox->layer = kProjectileLayer;
    auto* sphere = hitbox->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.1f;
    auto* area = hitbox->AddComponent<TriggerArea>();
    area->trigger = sphere;
    auto* projectile = model->AddComponent<Projectile>();
    projectile->triggerArea = area;
    projectile->attributes = std::move(attributes);
    return model;
  }
  template <class T>
  T* Asset(const char* name) {
    assets.push_back(engine::DataAsset::Create<T>(name));
    return static_cast<T*>(assets.back().get());
  }

  /// A unit at `z` on the firing line: a root with the bounce target and a centre point, and
  /// `parts` box parts across the line, each with a Damageable that traces its hits.
  GameObject* Unit(const std::string& name, float z, int parts = 2, float x = 0) {
    GameObject* unit = GameObject::Create(name);
    unit->transform()->SetPosition({x, 0, z});
    GameObject* center = GameObject::Create(name + "Center", unit->transform());
    center->transform()->localPosition = {0, 0.5f, 0};
    unit->AddComponent<FakeUnit>()->center = center->transform();
    for (int i = 0; i < parts; ++i) {
      GameObject* part = GameObject::Create(name + "Part" + std::to_string(i), unit->transform());
      part->layer = kUnitLayer;
      part->transform()->localPosition = {0, 0, 0.3f * static_cast<float>(i)};
      part->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.2f};
      auto* damageable = part->AddComponent<Damageable>();
      subs += damageable->OnHit.Subscribe([this, name](Damageable&, IDamageData& d) {
        hits.push_back(name + " " + engine::ToStringF(d.GetDamageValue(), 1) + (d.IsCriticalDamage() ? " crit" : ""));
      });
    }
    return unit;
  }

  /// A muzzle point facing +Z (or the given way) under the shooter.
  engine::Transform* Point(Vector3 at, Vector3 facing = {0, 0, 1}) {
    GameObject* g = GameObject::Create("Muzzle", shooter->transform());
    g->transform()->SetPosition(at);
    g->transform()->SetForward(facing);
    return g->transform();
  }
  void Preset(ProjectileSpawnType type, int count, std::vector<engine::Transform*> points) {
    ProjectileSpawnData* data = nullptr;
    for (auto& d : helper->spawnData)
      if (d.spawnType == type) data = &d;
    if (data == nullptr) {
      helper->spawnData.push_back({type, {}});
      data = &helper->spawnData.back();
    }
    ProjectilesSpawnPreset preset;
    preset.projectilesCount = count;
    for (auto* p : points) preset.spawnPoints.push_back(p);
    data->presets.push_back(std::move(preset));
  }
  void SetStat(StatType type, float value) {
    if (Stat* s = stats->GetStat(type)) {
      s->baseValue = value;
    } else {
      stats->AddStat(std::make_shared<Stat>(type, value));
    }
  }
  std::shared_ptr<DamageData> Shot(float damage, float critical = 0) {
    auto record = std::make_shared<DamageData>(shooter->transform(), damage);
    if (critical > 0) record->damageEffects.push_back(DamageEffect(DamageEffectType::Critical, critical));
    return record;
  }
  /// Fires one volley as the weapon does: at the end of the frame the factory hands the list
  /// over and each projectile is spawned with (shooter, none).
  std::vector<IProjectile*>& Fire(ProjectilesFactory& factory, std::shared_ptr<IDamageData> record) {
    volleys.emplace_back();
    const size_t index = volleys.size() - 1;
    factory.Create(std::move(record), [this, index](const std::vector<IProjectile*>& list) {
      volleys[index] = list;
      for (IProjectile* p : list) p->OnSpawn(InteractionData(shooter->transform(), nullptr));
    });
    return volleys[index];
  }

  engine::TestWorld world{0.02};
  std::unique_ptr<StatsConfig> stats;
  GameObject* shooter = nullptr;
  ProjectilesSpawnHelper* helper = nullptr;
  std::vector<std::unique_ptr<engine::DataAsset>> assets;
  std::deque<std::vector<IProjectile*>> volleys;
  std::vector<std::string> hits;
  engine::SubscriptionSet subs;
};

}  // namespace combat_test

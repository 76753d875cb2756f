#pragma once
// The authored player in a small scene: the player factory as content has it (its template, base
// stats, state graph, weapon and animator controller), a spawn point at the origin facing +Z, a
// main camera looking along +Z, and a row of targets in front of it, each a box on the chain-unit
// layer with a Damageable whose hits come off its Health. The level state is raised the way the
// level manager raises it; the steering input is scripted. Frames of 1/64 s of game time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/actors/IInputSystem.h"
#include "combat/player/PlayerActor.h"
#include "combat/player/PlayerFactory.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatsConfig.h"
#include "combat/weapons/RangeWeapon.h"
#include "combat/weapons/WeaponData.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "core/boot/ILevelsManager.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/pool/ObjectPool.h"

namespace player_test {

using Core::Characters::PlayerActor;
using Core::Characters::PlayerFactory;
using Core::Stats::Stat;
using Core::Stats::StatsConfig;
using Core::Stats::StatType;
using engine::GameObject;
using engine::Vector3;

/// The steering input as the input system would give it.
struct ScriptedInput : IInputSystem {
  static void Set(engine::Vector2 value) {
    reader = [value] { return value; };
  }
  static void Clear() { reader = nullptr; }
};

constexpr double kDt = 1.0 / 64.0;
constexpr int kUnitLayer = 10;

class PlayerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    ScriptedInput::Clear();
    IInputSystem::InputType = ::InputType::Joystick;
    factory = dynamic_cast<PlayerFactory*>(engine::ContentLoader::LoadAsset("data/services/PlayerFactory"));
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(factory->playerPrefab, nullptr);
    GameObject* camera = GameObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 10, -8});
    spawn = GameObject::Create("PlayerSpawnPoint");
    spawn->tag = "PlayerSpawnPoint";
  }
  void TearDown() override {
    ScriptedInput::Clear();
    IInputSystem::InputType = ::InputType::None;
    pool::ObjectPool::Clear();
  }

  /// The player made and initialised as the level does it.
  PlayerActor* Spawn() {
    PlayerActor* player = factory->Create(spawn->transform());
    if (player) player->Initialize();
    return player;
  }
  static void Level(LevelState state) { Core::Level::ILevelsManager::OnLevelStateChanged.Invoke(state); }

  /// A target at (x, 0, z) with `health` hit points.
  struct Target {
    GameObject* object = nullptr;
    Core::Characters::Interactions::Damageable::Health* health = nullptr;
    int hits = 0;
  };
  Target& AddTarget(float x, float z, float health = 1000.0f) {
    auto target = std::make_unique<Target>();
    target->object = GameObject::Create("Target" + std::to_string(targets.size()));
    target->object->layer = kUnitLayer;
    target->object->transform()->SetPosition({x, 1, z});
    target->object->AddComponent<engine::BoxCollider>()->size = {1.2f, 2, 0.6f};
    auto* damageable = target->object->AddComponent<Core::Interactions::Damageable::Damageable>();
    target->health = target->object->AddComponent<Core::Characters::Interactions::Damageable::Health>();
    auto stat = std::make_shared<Stat>(StatType::Health, health);
    stats.push_back(stat);
    target->health->Initialize(stat.get());
    Target* t = target.get();
    subs += damageable->OnHit.Subscribe([t](Core::Interactions::Damageable::Damageable&,
                                             Core::Characters::Interactions::Damageable::IDamageData& d) {
      ++t->hits;
      t->health->Remove(d.GetDamageValue());
    });
    targets.push_back(std::move(target));
    return *targets.back();
  }
  /// The damage every target has taken so far.
  float DamageDealt() const {
    float sum = 0;
    for (const auto& t : targets) sum += t->health->MaxValue() - t->health->Value();
    return sum;
  }
  /// The projectiles made so far (flying and back in the pool).
  size_t BulletsMade() const {
    const GameObject* model = BulletModel();
    return model ? pool::ObjectPool::SpawnedCount(model) + pool::ObjectPool::FreeCount(model) : 0;
  }
  const GameObject* BulletModel() const {
    auto* blaster = dynamic_cast<Core::Weapons::WeaponData*>(engine::ContentLoader::LoadAsset("data/player/weapons/Blaster"));
    return blaster && blaster->projectilePrefab ? blaster->projectilePrefab->gameObject() : nullptr;
  }
  static std::string Current(PlayerActor* p) {
    return p->stateMachine->currentStateData ? p->stateMachine->currentStateData->name : "none";
  }

  engine::TestWorld world{kDt};
  PlayerFactory* factory = nullptr;
  GameObject* spawn = nullptr;
  std::vector<std::unique_ptr<Target>> targets;
  std::vector<std::shared_ptr<Stat>> stats;
  engine::SubscriptionSet subs;
};

}  // namespace player_test

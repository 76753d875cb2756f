// Volleys: the front, back, side and diagonal groups from the shooter's stats and muzzle presets,
// the stat set-up of every projectile's attribute copies, requests kept apart, and the ranged
// weapon's shots with their callbacks held in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "combat/weapons/ProjectileBounceAttribute.h"
#include "combat/weapons/ProjectileCollisionsAttribute.h"
#include "combat/weapons/ProjectileDamageAttribute.h"
#include "combat/weapons/ProjectileDirectionForceAttribute.h"
#include "combat/weapons/ProjectileLineForceAttribute.h"
#include "combat/weapons/ProjectilePiercingAttribute.h"
#include "combat/weapons/RangeWeapon.h"
#include "combat/weapons/VolleyCallback.h"
#include "combat/weapons/WeaponData.h"
#include "tests/combat/weapons/ProjectileFixture.h"
#include "tests/support/HeapCount.h"

namespace combat_test {
namespace {

using namespace Core::Weapons::Projectiles;

template <class T>
T* Find(IProjectile* p) {
  for (ProjectileAttribute* a : p->Attributes())
    if (auto* t = dynamic_cast<T*>(a)) return t;
  return nullptr;
}

class VolleyTest : public ProjectileFixture {
 protected:
  std::unique_ptr<GameObject> Bullet() {
    return Model("Bullet", {Asset<ProjectileLineForceAttribute>("Line"), Asset<ProjectileDamageAttribute>("Damage"),
                            Asset<ProjectilePiercingAttribute>("Piercing"), Asset<ProjectileCollisionsAttribute>("Collisions")});
  }
};

TEST_F(VolleyTest, GroupsFromStatsAndPresetsInOrder) {
  SetStat(StatType::ExtraProjectilesFront, 1.9f);  // 1 + 1
  SetStat(StatType::ExtraProjectilesSide, 3);
  SetStat(StatType::ExtraProjectilesDiagonal, 0);  // asks for none
  // No Back stat: the back group is skipped although it has data.
  engine::Transform* f1 = Point({0, 0, 1});
  engine::Transform* f2a = Point({-0.5f, 0, 1});
  engine::Transform* f2b = Point({0.5f, 0, 1});
  Preset(ProjectileSpawnType::Front, 1, {f1});
  Preset(ProjectileSpawnType::Front, 2, {f2a, f2b});
  Preset(ProjectileSpawnType::Back, 1, {Point({0, 0, -1}, {0, 0, -1})});
  // Side presets for 2 and 4 only: the first one is used, and its first three points.
  std::vector<engine::Transform*> side2 = {Point({1, 0, 0}, {1, 0, 0}), Point({-1, 0, 0}, {-1, 0, 0}),
                                           Point({1, 0, 0.5f}, {1, 0, 0}), Point({-1, 0, 0.5f}, {-1, 0, 0})};
  Preset(ProjectileSpawnType::Side, 2, side2);
  Preset(ProjectileSpawnType::Side, 4, {Point({2, 0, 0}), Point({2, 0, 0}), Point({2, 0, 0}), Point({2, 0, 0})});
  Preset(ProjectileSpawnType::Diagonal, 2, {Point({1, 0, 1}), Point({-1, 0, 1})});
  auto bullet = Bullet();
  auto factory = Factory(bullet);

  auto& volley = Fire(*factory, Shot(10));
  EXPECT_TRUE(volley.empty());  // nothing before the end of the attack's frame
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(bullet.get()), 0u);
  world.Step();
  ASSERT_EQ(volley.size(), 5u);
  const std::vector<ProjectileSpawnType> types = {ProjectileSpawnType::Front, ProjectileSpawnType::Front,
                                                  ProjectileSpawnType::Side, ProjectileSpawnType::Side,
                                                  ProjectileSpawnType::Side};
  const std::vector<engine::Transform*> points = {f2a, f2b, side2[0], side2[1], side2[2]};
  for (size_t i = 0; i < volley.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(volley[i]->SpawnType(), types[i]);
    EXPECT_EQ(volley[i]->Owner()->parent(), nullptr);  // flies in world space
    EXPECT_EQ(volley[i]->Owner()->position(), points[i]->position());
    EXPECT_EQ(volley[i]->Owner()->forward(), points[i]->forward());
    EXPECT_TRUE(volley[i]->IsFlying());  // spawned by the weapon's callback, in list order
  }
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
}

TEST_F(VolleyTest, EveryProjectileGetsItsOwnRecordAndRollsItsOwnCritical) {
  Preset(ProjectileSpawnType::Front, 3, {Point({0, 0, 1}), Point({1, 0, 1}), Point({2, 0, 1})});
  SetStat(StatType::ExtraProjectilesFront, 2);
  auto bullet = Bullet();
  auto factory = Factory(bullet);
  struct Case {
    float chance;
    float shotCritical;  // 0: the shot's record has none
    bool copiesCritical;
  };
  SetStat(StatType::CriticalDamage, 0.5f);
  for (const Case& c : {Case{1, 0, true}, Case{1, 1.5f, true}, Case{0, 1.5f, false}, Case{0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.chance << " " << c.shotCritical);
    SetStat(StatType::CriticalChance, c.chance);
    engine::Random::ScriptFloats({0.999f, 0.999f, 0.999f});  // a roll short of 1 for each projectile
    auto shot = Shot(10, c.shotCritical);
    auto& volley = Fire(*factory, shot);
    world.Step();
    ASSERT_EQ(volley.size(), 3u);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);  // one roll per projectile
    std::vector<const DamageData*> records;
    for (IProjectile* p : volley) {
      auto* damage = Find<ProjectileDamageAttribute>(p);
      auto* piercing = Find<ProjectilePiercingAttribute>(p);
      auto* record = dynamic_cast<DamageData*>(damage->damageData.get());
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(piercing->damageData.get(), record);  // listed after the damage: the same record
      EXPECT_NE(record, shot.get());
      int crits = 0;
      for (const DamageEffect& e : record->damageEffects) crits += e.type == DamageEffectType::Critical;
      EXPECT_EQ(crits, c.copiesCritical ? 1 : 0);
      if (c.copiesCritical) {
        EXPECT_EQ(record->GetDamageEffect(DamageEffectType::Critical)->value, 1.5f);
      }
      records.push_back(record);
    }
    EXPECT_NE(records[0], records[1]);
    EXPECT_NE(records[1], records[2]);
    EXPECT_EQ(shot->IsCriticalDamage(), c.shotCritical > 0);  // the shot's record is unchanged
    EXPECT_EQ(shot->damageValue, 10);
    for (IProjectile* p : volley) p->OnDespawn();
  }
}

TEST_F(VolleyTest, RecordSharingFollowsTheAttributeOrder) {
  // A piercing attribute before the damage attribute shares the shot's record, not the one that
  // deals the damage; a bounce attribute before it copies the shot's record.
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 1})});
  SetStat(StatType::CriticalChance, 0);
  auto* bounce = Asset<ProjectileBounceAttribute>("Bounce");
  auto bullet = Model("Bullet", {Asset<ProjectilePiercingAttribute>("Piercing"), bounce, Asset<ProjectileDamageAttribute>("Damage"),
                                 Asset<ProjectileDirectionForceAttribute>("Direction"), Asset<ProjectileCollisionsAttribute>("Collisions")});
  auto factory = Factory(bullet);
  GameObject* aim = GameObject::Create("Aim");
  auto shot = Shot(10, 2);
  shot->AddDamagePoint(aim->transform());
  SetStat(StatType::ProjectileSpeed, 12);
  SetStat(StatType::ProjectileBounce, 2.9f);
  auto& volley = Fire(*factory, shot);
  world.Step();
  ASSERT_EQ(volley.size(), 1u);
  IProjectile* p = volley[0];
  EXPECT_EQ(Find<ProjectilePiercingAttribute>(p)->damageData, shot);
  auto* bounceCopy = Find<ProjectileBounceAttribute>(p);
  EXPECT_NE(bounceCopy->damageData, shot);
  EXPECT_TRUE(bounceCopy->damageData->IsCriticalDamage());  // copied before the projectile's roll
  EXPECT_EQ(bounceCopy->bounceCount, 2);                     // truncated toward zero
  EXPECT_FALSE(Find<ProjectileDamageAttribute>(p)->damageData->IsCriticalDamage());
  auto* direction = Find<ProjectileDirectionForceAttribute>(p);
  EXPECT_EQ(direction->speedValue, 12);
  EXPECT_EQ(direction->target.Get(), aim->transform());
  EXPECT_EQ(Find<ProjectileCollisionsAttribute>(p)->collisionsCount, 1);  // no piercing stat: 1
}

TEST_F(VolleyTest, TwoRequestsInOneFrameStayApart) {
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 1})});
  Preset(ProjectileSpawnType::Back, 1, {Point({0, 0, -1}, {0, 0, -1})});
  SetStat(StatType::ExtraProjectilesBack, 1);
  auto bullet = Bullet();
  auto factory = Factory(bullet);
  auto& first = Fire(*factory, Shot(3));
  auto& second = Fire(*factory, Shot(4));
  world.Step();
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  for (IProjectile* a : first)
    for (IProjectile* b : second) EXPECT_NE(a, b);
  EXPECT_EQ(dynamic_cast<DamageData*>(Find<ProjectileDamageAttribute>(first[0])->damageData.get())->damageValue, 3);
  EXPECT_EQ(dynamic_cast<DamageData*>(Find<ProjectileDamageAttribute>(second[1])->damageData.get())->damageValue, 4);

  // A factory that goes away before the end of the frame makes nothing.
  auto gone = Factory(bullet);
  auto& never = Fire(*gone, Shot(5));
  gone.reset();
  world.Step();
  EXPECT_TRUE(never.empty());
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(bullet.get()), 4u);
}

TEST_F(VolleyTest, ACallbackHoldsItsCapturesInPlace) {
  // Empty callbacks, from every kind of null, do nothing when called.
  VolleyCallback none;
  VolleyCallback null = nullptr;
  VolleyCallback noFunction = std::function<void(const VolleyCallback::List&)>();
  void (*noPointer)(const VolleyCallback::List&) = nullptr;
  VolleyCallback pointer = noPointer;
  for (VolleyCallback* c : {&none, &null, &noFunction, &pointer}) {
    EXPECT_FALSE(*c);
    (*c)({});
  }

  // A capture as large as the weapon's (an interaction record) lives through moves, runs once
  // per call, and is destroyed exactly once.
  GameObject* target = GameObject::Create("Target");
  auto lives = std::make_shared<int>(0);
  std::vector<std::string> calls;
  {
    std::vector<VolleyCallback> held;
    for (int i = 0; i < 5; ++i) {  // the list grows: every callback moves
      InteractionData interaction(shooter->transform(), target->transform());
      held.emplace_back([interaction, lives, i, &calls](const VolleyCallback::List& list) {
        calls.push_back(std::to_string(i) + " " + interaction.GetInteractor()->gameObject()->name + ">" +
                        interaction.GetTarget()->gameObject()->name + " " + std::to_string(list.size()));
      });
    }
    EXPECT_EQ(lives.use_count(), 6);
    VolleyCallback moved = std::move(held[2]);
    EXPECT_FALSE(held[2]);
    EXPECT_TRUE(moved);
    held[2] = std::move(moved);
    const VolleyCallback::List two(2, nullptr);
    for (VolleyCallback& c : held) c(two);
    EXPECT_EQ(lives.use_count(), 6);
  }
  EXPECT_EQ(lives.use_count(), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"0 Shooter>Target 2", "1 Shooter>Target 2", "2 Shooter>Target 2",
                                             "3 Shooter>Target 2", "4 Shooter>Target 2"}));
}

TEST_F(VolleyTest, TheWeaponFiresEveryShotWithItsOwnRecordsAndAllocatesNothingForIt) {
  const bool counting = test_support::CountingHeap();
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 1})});
  SetStat(StatType::AttacksPerSecond, 1000);
  SetStat(StatType::CriticalChance, 0);
  auto bullet = Bullet();
  bullet->tag = "Bullet";
  Wake();
  auto* data = Asset<Core::Weapons::WeaponData>("Gun");
  data->projectilePrefab = bullet->GetComponent<Projectile>();
  auto* weapon = shooter->AddComponent<Core::Weapons::RangeWeapon>();
  weapon->Initialize(data, stats.get());
  weapon->SetupProjectilesSpawner(helper);
  std::vector<GameObject*> targets;
  for (int i = 0; i < 3; ++i) targets.push_back(GameObject::Create("Target" + std::to_string(i)));

  // Three shots in one frame, each from an interaction record that is gone when the volleys are
  // made at the end of the frame: every shot flies, with its own target and damage.
  auto volley = [&] {
    std::vector<std::shared_ptr<DamageData>> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(Shot(static_cast<float>(1 + i)));
    const long before = test_support::HeapAllocations();
    for (int i = 0; i < 3; ++i) weapon->Attack(InteractionData(shooter->transform(), targets[i]->transform()), shots[i]);
    const long allocated = test_support::HeapAllocations() - before;
    EXPECT_EQ(pool::ObjectPool::SpawnedCount(bullet.get()), 0u);  // nothing before the end of the frame
    world.Step();
    std::vector<std::string> flying;
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Bullet")) {
      auto* p = g->GetComponent<Projectile>();
      auto* record = dynamic_cast<DamageData*>(Find<ProjectileDamageAttribute>(p)->damageData.get());
      flying.push_back(p->InteractionData().GetInteractor()->gameObject()->name + ">" +
                       p->InteractionData().GetTarget()->gameObject()->name + " " +
                       engine::ToStringF(record->damageValue, 0));
      p->OnDespawn();
    }
    std::sort(flying.begin(), flying.end());
    EXPECT_EQ(flying, (std::vector<std::string>{"Shooter>Target0 1", "Shooter>Target1 2", "Shooter>Target2 3"}));
    return allocated;
  };
  volley();  // the factory's two request lists (waiting, being served) grow in turn here
  volley();
  const long allocated = volley();
  EXPECT_EQ(weapon->AmmoCount(), Core::Weapons::RangeWeapon::kMaxAmmo - 9);
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "heap allocations by three shots";
}

TEST_F(VolleyTest, MissingSpawnDataUsesThePointsThereAreAndLogs) {
  Preset(ProjectileSpawnType::Front, 2, {Point({0, 0, 1}), Point({1, 0, 1})});  // the only preset
  SetStat(StatType::ExtraProjectilesFront, 2);  // three asked for
  SetStat(StatType::ExtraProjectilesBack, 2);   // no back data at all
  auto bullet = Bullet();
  auto factory = Factory(bullet);
  auto& volley = Fire(*factory, Shot(1));
  world.Step();
  ASSERT_EQ(volley.size(), 2u);
  EXPECT_EQ(volley[0]->SpawnType(), ProjectileSpawnType::Front);
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Error),
            (std::vector<std::string>{
                "Something wrong: the spawn data of <Shooter> has 2 points for 3 projectiles of the spawn type 1; 2 are used.",
                "Something wrong: the spawn data of <Shooter> has 0 points for 2 projectiles of the spawn type 2; 0 are used."}));
}

}  // namespace
}  // namespace combat_test

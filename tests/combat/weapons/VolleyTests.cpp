// Volleys: the front, back, side and diagonal groups from the shooter's stats and muzzle presets,
// the stat set-up of every projectile's attribute copies, and requests kept apart.
#include <gtest/gtest.h>

#include "combat/weapons/ProjectileBounceAttribute.h"
#include "combat/weapons/ProjectileCollisionsAttribute.h"
#include "combat/weapons/ProjectileDamageAttribute.h"
#include "combat/weapons/ProjectileDirectionForceAttribute.h"
#include "combat/weapons/ProjectileLineForceAttribute.h"
#include "combat/weapons/ProjectilePiercingAttribute.h"
#include "tests/combat/weapons/ProjectileFixture.h"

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

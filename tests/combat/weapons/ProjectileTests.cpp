// Projectiles on the physics stand-in: piercing through units in a line, bounces to a unit in
// range, pooled projectiles reused while something of their earlier flight is still pending.
#include <gtest/gtest.h>

#include "combat/weapons/ProjectileAutoDespawnAttribute.h"
#include "combat/weapons/ProjectileBounceAttribute.h"
#include "combat/weapons/ProjectileBounceForceAttribute.h"
#include "combat/weapons/ProjectileCollisionsAttribute.h"
#include "combat/weapons/ProjectileDamageAttribute.h"
#include "combat/weapons/ProjectileDirectionForceAttribute.h"
#include "combat/weapons/ProjectileLineForceAttribute.h"
#include "combat/weapons/ProjectilePiercingAttribute.h"
#include "combat/weapons/ProjectileShakeImpulseAttribute.h"
#include "combat/weapons/ProjectileVfxAttribute.h"
#include "platform/camera_rig/ImpulseSource.h"
#include "platform/camera_rig/Impulses.h"
#include "platform/engine/particles/ParticleSystem.h"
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

class ProjectileTest : public ProjectileFixture {
 protected:
  /// The usual bullet: [line force, damage, piercing, collisions, auto despawn 3 s].
  std::unique_ptr<GameObject> Bullet() {
    return Model("Bullet", {Asset<ProjectileLineForceAttribute>("Line"), Asset<ProjectileDamageAttribute>("Damage"),
                            Asset<ProjectilePiercingAttribute>("Piercing"),
                            Asset<ProjectileCollisionsAttribute>("Collisions"),
                            Asset<ProjectileAutoDespawnAttribute>("AutoDespawn")});
  }
};

struct PiercingCase {
  float piercing;
  int units;
  std::vector<std::string> expected;
};

class PiercingTest : public ProjectileTest, public ::testing::WithParamInterface<PiercingCase> {};

TEST_P(PiercingTest, PassesThroughUnitsInALineLosingAFifthEachHit) {
  const PiercingCase& c = GetParam();
  SetStat(StatType::ProjectileSpeed, 20);
  SetStat(StatType::ProjectilePiercing, c.piercing);
  // The shooter's own body around the muzzle is never hit.
  GameObject* body = GameObject::Create("ShooterBody", shooter->transform());
  body->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
  body->AddComponent<Damageable>();
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 0.5f})});
  auto bullet = Bullet();
  for (int i = 0; i < c.units; ++i) Unit("U" + std::to_string(i), 3.0f + 2.0f * static_cast<float>(i));
  auto factory = Factory(bullet);

  auto& volley = Fire(*factory, Shot(10));
  world.Step();
  ASSERT_EQ(volley.size(), 1u);
  EXPECT_EQ(Find<ProjectileCollisionsAttribute>(volley[0])->collisionsCount, static_cast<int>(c.piercing) + 1);
  world.RunSeconds(2.0);
  EXPECT_EQ(hits, c.expected);  // each unit once, although it has two colliders
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(bullet.get()), 0u);  // ended on its last hit
}

INSTANTIATE_TEST_SUITE_P(
    Piercing, PiercingTest,
    ::testing::Values(PiercingCase{0, 2, {"U0 10.0"}},
                      PiercingCase{2.6f, 4, {"U0 10.0", "U1 8.0", "U2 6.0"}},  // passes two, ends on the third
                      PiercingCase{7, 9, {"U0 10.0", "U1 8.0", "U2 6.0", "U3 5.0", "U4 4.0", "U5 3.0", "U6 2.0", "U7 2.0"}}),
    [](const ::testing::TestParamInfo<PiercingCase>& info) { return "Piercing" + std::to_string(info.index); });

// A flying bullet copied with Instantiate: the copy has the model's attributes, its own trigger
// area and none of the flight (no attribute copies, no trigger subscription); the original flies
// on, hits once and goes back to the pool.
TEST_F(ProjectileTest, ACopyOfAFlyingBulletTakesNoneOfItsFlight) {
  SetStat(StatType::ProjectileSpeed, 20);
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 0.5f})});
  auto bullet = Bullet();
  Unit("U0", 5.0f);
  auto factory = Factory(bullet);
  auto& volley = Fire(*factory, Shot(10));
  world.Step();
  ASSERT_EQ(volley.size(), 1u);
  auto* original = dynamic_cast<Projectile*>(volley[0]);
  ASSERT_NE(original, nullptr);
  ASSERT_TRUE(original->IsFlying());

  GameObject* copyObject = engine::Instantiate(original->gameObject());
  auto* copy = copyObject->GetComponent<Projectile>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->IsFlying());
  EXPECT_EQ(copy->Attributes(), bullet->GetComponent<Projectile>()->attributes);
  EXPECT_NE(copy->Attributes(), original->Attributes());  // the original acts with its own copies
  EXPECT_EQ(copy->triggerArea.Get(), copyObject->transform()->GetChild(0)->gameObject()->GetComponent<TriggerArea>());
  world.RunSeconds(1.0);
  EXPECT_EQ(hits, std::vector<std::string>{"U0 10.0"});
  EXPECT_FALSE(original->IsFlying());
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(bullet.get()), 0u);
}

TEST_F(ProjectileTest, PossibleCollisionsLimitWhatItHits) {
  SetStat(StatType::ProjectileSpeed, 20);
  SetStat(StatType::ProjectilePiercing, 5);
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 0.5f})});
  auto bullet = Bullet();
  Unit("U0", 3);
  GameObject* u1 = Unit("U1", 5);
  GameObject* u2 = Unit("U2", 7);
  auto factory = Factory(bullet);
  auto& volley = Fire(*factory, Shot(10));
  world.Step();
  ASSERT_EQ(volley.size(), 1u);
  // A unit by its owner, and a single part of another unit.
  static_cast<Projectile*>(volley[0])->SetPossibleCollisions({u1->transform(), u2->transform()->GetChild(2)}, {});
  world.RunSeconds(1.5);
  EXPECT_EQ(hits, (std::vector<std::string>{"U1 10.0", "U2 8.0"}));
}

TEST_F(ProjectileTest, LineForceFlattensTheFacingAndNeedsABody) {
  SetStat(StatType::ProjectileSpeed, 10);
  Preset(ProjectileSpawnType::Front, 3, {Point({0, 0, 1}, {1, 1, 0}), Point({0, 0, 2}, {0, 1, 0}), Point({0, 0, 3})});
  SetStat(StatType::ExtraProjectilesFront, 2);
  auto bullet = Bullet();
  auto factory = Factory(bullet);
  auto& volley = Fire(*factory, Shot(1));
  world.Step();
  ASSERT_EQ(volley.size(), 3u);
  auto velocity = [](IProjectile* p) { return p->Owner()->GetComponent<engine::Rigidbody>()->velocity(); };
  EXPECT_EQ(velocity(volley[0]), Vector3(10, 0, 0));  // 45 degrees up: the flat part, full speed
  EXPECT_EQ(velocity(volley[1]), Vector3::zero);      // straight up: no push
  EXPECT_EQ(velocity(volley[2]), Vector3(0, 0, 10));

  auto bodiless = GameObject::CreateTemplate("Bodiless");
  auto* p = bodiless->AddComponent<Projectile>();
  p->attributes = {Asset<ProjectileLineForceAttribute>("Line")};
  Projectile* shot = pool::ObjectPool::Spawn(p, Vector3::zero, engine::Quaternion::identity);
  shot->OnSpawn(InteractionData(shooter->transform(), nullptr));
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "Something wrong: Projectile hasn't component Rigidbody."));
}

class BounceTest : public ProjectileTest {
 protected:
  void Build(std::vector<ProjectileSpawnType> types, float bounceStat) {
    engine::Random::InitState(7);
    SetStat(StatType::ProjectileSpeed, 20);
    SetStat(StatType::CriticalChance, 1);
    SetStat(StatType::CriticalDamage, 0.5f);
    if (bounceStat > 0) SetStat(StatType::ProjectileBounce, bounceStat);
    Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 0.5f})});
    auto* force = Asset<ProjectileBounceForceAttribute>("BounceForce");
    auto* shotDespawn = Asset<ProjectileAutoDespawnAttribute>("ShotDespawn");
    shotDespawn->delayToDespawn = 3;
    shotModel = Model("BounceShot", {shotDespawn, force, Asset<ProjectileDamageAttribute>("ShotDamage"),
                                     Asset<ProjectileCollisionsAttribute>("ShotCollisions")},
                      true);
    bounce = Asset<ProjectileBounceAttribute>("Bounce");
    bounce->projectilePrefab = shotModel->GetComponent<Projectile>();
    bounce->availableSpawnTypes = std::move(types);
    bounce->collisionLayerMask = engine::LayerMask::Of(kUnitLayer);
    bullet = Model("Bullet", {Asset<ProjectileLineForceAttribute>("Line"), Asset<ProjectileDamageAttribute>("Damage"),
                              bounce, Asset<ProjectileCollisionsAttribute>("Collisions"),
                              Asset<ProjectileAutoDespawnAttribute>("AutoDespawn")});
    Unit("X", 4, 1);
    Unit("Y", 4, 1, 3);  // beside X, off the firing line, within the bounce radius
    factory = Factory(bullet);
  }
  std::unique_ptr<GameObject> shotModel, bullet;
  ProjectileBounceAttribute* bounce = nullptr;
  std::unique_ptr<ProjectilesFactory> factory;
};

TEST_F(BounceTest, BouncesToTheUnitInRangeWithHalfTheDamageAndNoCritical) {
  Build({ProjectileSpawnType::Front}, 2.7f);
  auto& volley = Fire(*factory, Shot(20));
  world.Step();
  ASSERT_EQ(volley.size(), 1u);
  auto* copy = Find<ProjectileBounceAttribute>(volley[0]);
  EXPECT_EQ(copy->bounceCount, 2);  // 2.7 truncated
  EXPECT_EQ(bounce->bounceCount, 1);  // the asset keeps its value

  ASSERT_TRUE(world.RunUntil([&] { return !hits.empty(); }, 200));
  EXPECT_EQ(hits, std::vector<std::string>{"X 30.0 crit"});
  ASSERT_NE(copy->damageData, nullptr);
  EXPECT_EQ(copy->damageData->damageValue, 10);  // 20 x 0.5
  EXPECT_FALSE(copy->damageData->IsCriticalDamage());
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(shotModel.get()), 2u);

  // Both shots fly to Y's centre, share the bounce's record, and cannot hit for 0.3 s.
  Projectile* last = copy->SpawnedProjectile();
  ASSERT_NE(last, nullptr);
  auto* shotDamage = Find<ProjectileDamageAttribute>(last);
  EXPECT_EQ(shotDamage->damageData, copy->damageData);
  EXPECT_EQ(last->InteractionData().GetTarget()->gameObject()->name, "YCenter");
  EXPECT_EQ(last->InteractionData().GetInteractor()->gameObject()->name, "XPart0");
  EXPECT_EQ(last->SpawnType(), ProjectileSpawnType::None);
  auto* force = Find<ProjectileBounceForceAttribute>(last);
  engine::Collider* hitbox = last->triggerArea->Trigger();
  EXPECT_FALSE(hitbox->enabled());
  world.RunUntil([&] { return force->PathTween().Elapsed() > 0.28f; }, 100);
  EXPECT_FALSE(hitbox->enabled());
  world.RunUntil([&] { return hitbox->enabled(); }, 10);
  EXPECT_GT(force->PathTween().Elapsed(), 0.3f);
  EXPECT_LT(force->PathTween().Elapsed(), 0.3f + 0.05f);

  world.RunSeconds(3);
  EXPECT_EQ(hits, (std::vector<std::string>{"X 30.0 crit", "Y 10.0", "Y 10.0"}));
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(shotModel.get()), 0u);
}

TEST_F(BounceTest, ADamageOfOneBouncesAsZero) {
  SetStat(StatType::ProjectileBounce, 1);
  Build({ProjectileSpawnType::Front}, 0);
  stats->GetStat(StatType::CriticalChance)->baseValue = 0;
  Fire(*factory, Shot(1));
  world.RunSeconds(4);
  EXPECT_EQ(hits, (std::vector<std::string>{"X 1.0", "Y 0.0"}));
}

struct BounceCountCase {
  bool reduced;
  std::vector<std::string> expected;
};

class BounceCountTest : public BounceTest, public ::testing::WithParamInterface<BounceCountCase> {};

TEST_P(BounceCountTest, APassingProjectileBouncesAtEveryHitUnlessTheCountIsReducedAfterTheFirst) {
  // X and X2 stand on the firing line and are no bounce targets; Y beside them is. The bullet
  // passes X and ends on X2 (its own damage is not reduced: it has no piercing attribute). The
  // bounce shots share one record, which every later bouncing hit of the flight halves again, so
  // the shot launched at X lands with the record already halved at X2.
  Build({ProjectileSpawnType::Front}, 1);
  stats->GetStat(StatType::CriticalChance)->baseValue = 0;
  SetStat(StatType::ProjectilePiercing, 1);
  bounce->isReducedCountAfterCollision = GetParam().reduced;
  Unit("X2", 6, 1);
  for (const char* name : {"X", "X2"}) engine::Destroy(GameObject::Find(name)->GetComponent<FakeUnit>());
  world.Step();
  Fire(*factory, Shot(20));
  world.RunSeconds(4);
  EXPECT_EQ(hits, GetParam().expected);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(shotModel.get()), 0u);
}

INSTANTIATE_TEST_SUITE_P(BounceCount, BounceCountTest,
                         ::testing::Values(BounceCountCase{false, {"X 20.0", "X2 20.0", "Y 5.0", "Y 5.0"}},
                                           BounceCountCase{true, {"X 20.0", "X2 20.0", "Y 10.0"}}),
                         [](const ::testing::TestParamInfo<BounceCountCase>& info) {
                           return info.param.reduced ? std::string("ReducedAfterTheFirstHit") : std::string("EveryHit");
                         });

TEST_F(BounceTest, NoBounceForOtherSpawnTypesOrWithoutATarget) {
  Build({}, 2);  // an empty list never bounces
  stats->GetStat(StatType::CriticalChance)->baseValue = 0;
  Fire(*factory, Shot(20));
  world.RunSeconds(2);
  EXPECT_EQ(hits, std::vector<std::string>{"X 20.0"});
  EXPECT_EQ(pool::ObjectPool::FreeCount(shotModel.get()) + pool::ObjectPool::SpawnedCount(shotModel.get()), 0u);

  bounce->availableSpawnTypes = {ProjectileSpawnType::Side};
  Fire(*factory, Shot(20));
  world.RunSeconds(2);
  EXPECT_EQ(pool::ObjectPool::FreeCount(shotModel.get()), 0u);

  // Front again, with Y gone: each shot finds no target and ends at once, so the second one is
  // the first one again, back from the pool.
  bounce->availableSpawnTypes = {ProjectileSpawnType::Front};
  engine::Destroy(GameObject::Find("Y"));
  Fire(*factory, Shot(20));
  world.RunSeconds(2);
  EXPECT_EQ(pool::ObjectPool::FreeCount(shotModel.get()), 1u);
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(shotModel.get()), 0u);
}

class ReuseTest : public ProjectileTest {};

TEST_F(ReuseTest, AnEarlierFlightNeverEndsALaterOne) {
  // Auto-despawn listed after the bounce flight: a shot without a target ends inside its spawn,
  // before the auto-despawn hears the spawn. Its timer must not end the object's next flight.
  auto* force = Asset<ProjectileBounceForceAttribute>("Force");
  auto* despawn = Asset<ProjectileAutoDespawnAttribute>("Despawn");
  despawn->delayToDespawn = 1;
  auto model = Model("Shot", {force, despawn}, true);
  auto* prefab = model->GetComponent<Projectile>();
  Projectile* first = pool::ObjectPool::Spawn(prefab, Vector3::zero, engine::Quaternion::identity);
  first->OnSpawn(InteractionData(shooter->transform(), nullptr));
  EXPECT_FALSE(first->IsFlying());
  EXPECT_EQ(pool::ObjectPool::SpawnedCount(model.get()), 0u);
  first->OnDespawn();  // a second despawn of the same flight does nothing
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Warning), 0u);

  world.RunSeconds(0.5);
  GameObject* far = GameObject::Create("Far");
  far->transform()->SetPosition({0, 0, 100});
  Projectile* second = pool::ObjectPool::Spawn(prefab, Vector3::zero, engine::Quaternion::identity);
  ASSERT_EQ(second, first);  // the same pooled object
  second->OnSpawn(InteractionData(shooter->transform(), far->transform()));
  const auto flight = second->Flight();
  world.RunSeconds(0.9);  // past the moment an old timer would have fired
  EXPECT_TRUE(second->IsFlying());
  EXPECT_EQ(second->Flight(), flight);
  world.RunSeconds(0.2);  // its own timer, started with its own flight
  EXPECT_FALSE(second->IsFlying());
}

TEST_F(ReuseTest, AReusedProjectileStartsClean) {
  SetStat(StatType::ProjectileSpeed, 20);
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 0.5f})});
  // One model serves as a bounce shot and as a main projectile.
  auto* collisions = Asset<ProjectileCollisionsAttribute>("Collisions");
  collisions->collisionsCount = 2;
  auto* direction = Asset<ProjectileDirectionForceAttribute>("Direction");
  auto model = Model("Shared", {direction, Asset<ProjectileDamageAttribute>("Damage"), collisions,
                                Asset<ProjectileLineForceAttribute>("Line")});
  auto* bounce = Asset<ProjectileBounceAttribute>("Bounce");
  bounce->projectilePrefab = model->GetComponent<Projectile>();
  bounce->availableSpawnTypes = {ProjectileSpawnType::Front};
  bounce->collisionLayerMask = engine::LayerMask::Of(kUnitLayer);
  auto bullet = Model("Bullet", {Asset<ProjectileLineForceAttribute>("Line"), Asset<ProjectileDamageAttribute>("Damage"),
                                 bounce, Asset<ProjectileCollisionsAttribute>("BulletCollisions")});
  Unit("X", 4, 1);
  Unit("Y", 4, 1, 3);
  auto bullets = Factory(bullet);
  Fire(*bullets, Shot(20));
  ASSERT_TRUE(world.RunUntil([&] { return pool::ObjectPool::SpawnedCount(model.get()) == 1; }, 200));
  Projectile* shot = Find<ProjectileBounceAttribute>(volleys[0][0])->SpawnedProjectile();
  // As a bounce shot: collisions off, no stat set-up, pushed toward Y by its direction force
  // (with the model's speed of 0: at rest) ...
  EXPECT_FALSE(shot->triggerArea->Trigger()->enabled());
  EXPECT_EQ(Find<ProjectileCollisionsAttribute>(shot)->collisionsCount, 2);
  shot->Owner()->GetComponent<engine::Rigidbody>()->SetVelocity({5, 0, 0});  // moving when it ends
  Find<ProjectileCollisionsAttribute>(shot)->collisionsCount = 1;
  shot->OnDespawn();

  // ... then as a main projectile of a volley: collisions on, at rest before its push, its
  // attributes copied afresh from the model.
  auto shared = Factory(model);
  auto& volley = Fire(*shared, Shot(7));
  world.Step();
  ASSERT_EQ(volley.size(), 1u);
  ASSERT_EQ(volley[0], shot);
  EXPECT_TRUE(shot->triggerArea->Trigger()->enabled());
  EXPECT_EQ(shot->Owner()->GetComponent<engine::Rigidbody>()->velocity(), Vector3(0, 0, 20));  // the line force only
  EXPECT_EQ(Find<ProjectileCollisionsAttribute>(shot)->collisionsCount, 1);  // the stat set-up: no piercing, 1
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "has no target"));
  hits.clear();
  world.RunSeconds(1);
  EXPECT_EQ(hits, std::vector<std::string>{"X 7.0"});
  EXPECT_EQ(Find<ProjectileCollisionsAttribute>(shot)->collisionsCount, 0);  // spent on X

  // Taken again from the pool as a bounce shot: the model's attributes, not its last flight's.
  Fire(*bullets, Shot(20));
  ASSERT_TRUE(world.RunUntil([&] { return shot->IsFlying(); }, 200));
  EXPECT_EQ(Find<ProjectileBounceAttribute>(volleys.back()[0])->SpawnedProjectile(), shot);
  EXPECT_EQ(Find<ProjectileCollisionsAttribute>(shot)->collisionsCount, 2);
  EXPECT_FALSE(shot->triggerArea->Trigger()->enabled());
}

TEST_F(ProjectileTest, EffectsPlayFromThePoolFacingTheFlight) {
  SetStat(StatType::ProjectileSpeed, 20);
  Preset(ProjectileSpawnType::Front, 1, {Point({0, 0, 0.5f}, {1, 0, 0})});
  auto effect = GameObject::CreateTemplate("Spark");
  auto* particles = effect->AddComponent<engine::ParticleSystem>();
  particles->playOnAwake = false;
  auto* vfx = Asset<ProjectileVfxAttribute>("Vfx");
  vfx->vfxPrefab = particles;
  vfx->forwardOffset = 0.5f;
  vfx->triggerType = ProjectileVfxAttribute::TriggerType::OnCollision;
  auto bullet = Model("Bullet", {Asset<ProjectileLineForceAttribute>("Line"), vfx, Asset<ProjectileDamageAttribute>("Damage"),
                                 Asset<ProjectileCollisionsAttribute>("Collisions")});
  Unit("Target", 0.5f, 1, 4);
  auto factory = Factory(bullet);
  Fire(*factory, Shot(3));
  world.RunSeconds(1);
  ASSERT_EQ(hits, std::vector<std::string>{"Target 3.0"});
  ASSERT_EQ(pool::ObjectPool::SpawnedCount(effect.get()), 1u);
  engine::ParticleSystem* spark = nullptr;
  for (GameObject* g : engine::GameObject::FindGameObjectsWithTag("Untagged"))
    if (g->name.rfind("Spark", 0) == 0) spark = g->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(spark, nullptr);
  EXPECT_TRUE(spark->isPlaying());
  EXPECT_EQ(spark->transform()->forward(), Vector3(1, 0, 0));
  EXPECT_NEAR(spark->transform()->position().x, 3.5f + 0.5f, 0.45f);  // at the hit, half a unit on
}

TEST_F(ProjectileTest, ShakesWhereTheTriggerSaysAwayFromTheShooter) {
  using Trigger = ProjectileShakeImpulseAttribute::TriggerType;
  struct Case {
    Trigger trigger;
    std::vector<ProjectileSpawnType> types;
    bool shakes;
  };
  SetStat(StatType::ProjectileSpeed, 10);
  Preset(ProjectileSpawnType::Front, 1, {Point({0.5f, 0, 0}, {1, 0, 0})});
  Wake();
  for (const Case& c : {Case{Trigger::OnDespawn, {ProjectileSpawnType::Front}, true},
                        Case{Trigger::OnSpawn, {ProjectileSpawnType::Back, ProjectileSpawnType::Front}, true},
                        Case{Trigger::OnDespawn, {}, false},  // an empty list never shakes
                        Case{Trigger::OnDespawn, {ProjectileSpawnType::Side}, false}}) {
    SCOPED_TRACE(static_cast<int>(c.trigger));
    auto* shake = Asset<ProjectileShakeImpulseAttribute>("Shake");
    shake->triggerType = c.trigger;
    shake->availableProjectileTypes = c.types;
    auto* despawn = Asset<ProjectileAutoDespawnAttribute>("Despawn");
    despawn->delayToDespawn = 0.5f;
    auto bullet = Model("Bullet", {Asset<ProjectileLineForceAttribute>("Line"), shake, despawn});
    bullet->AddComponent<camera_rig::ImpulseSource>();
    ProjectilesFactory shots(stats.get(), bullet->GetComponent<Projectile>(), helper);
    const size_t before = camera_rig::Impulses::GeneratedCount();
    auto& volley = Fire(shots, Shot(1));
    world.Step();
    ASSERT_EQ(volley.size(), 1u);
    IProjectile* p = volley[0];
    world.RunSeconds(0.3);
    EXPECT_EQ(camera_rig::Impulses::GeneratedCount() - before, c.trigger == Trigger::OnSpawn && c.shakes ? 1u : 0u);
    const Vector3 last = p->Owner()->position();
    world.RunSeconds(0.4);
    EXPECT_FALSE(p->IsFlying());
    EXPECT_EQ(camera_rig::Impulses::GeneratedCount() - before, c.shakes ? 1u : 0u);
    if (c.shakes && c.trigger == Trigger::OnDespawn) {
      const camera_rig::Impulse* impulse = camera_rig::Impulses::Last();
      EXPECT_EQ(impulse->velocity, Vector3(0.05f, 0, 0));   // away from the shooter
      EXPECT_GT(impulse->position.x, last.x);               // where it ended, further on
    }
    pool::ObjectPool::Clear();
  }
}

}  // namespace
}  // namespace combat_test

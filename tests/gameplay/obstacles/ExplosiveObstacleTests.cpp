/*
 * Checks the explosive obstacle from its first hit to the damage its blast does to a chain. Each
 * hit moves it one state on; the first shows the warning and the fourth starts the explosion. It
 * then scales out, plays its feedback, waits for the blast delay, damages what lies in the radius
 * and is destroyed. The damage tests feed a chain and hold it still, set the balance, put the
 * barrel on a chosen unit's part and compare health before and after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Time.h"
#include "tests/gameplay/obstacles/ObstacleFixture.h"

namespace obstacles_test {
namespace {

// Adds a standing chain as the target. Chain has to run before U is used, because the pointer is
// null until then.
struct Explosives : ObstacleFixture {
  ChainUnitsController* chain = nullptr;
  /// A chain of `count` units of `partsEach` parts, fed whole and then held still.
  void Chain(int count, int partsEach = 1) {
    chain = Build(Config(Middles(count), partsEach));
    // A chain has two units more than its middles, so Chain(6) waits for eight. U(0) is the head.
    FeedUntil(chain, static_cast<size_t>(count) + 2);
    // Held still, so the part whose position the barrel takes is still there when the blast comes.
    chain->DisableChain("level_controller", false);
    world.Step();
  }
  // Units leave the list as they die, so an index names the same unit only until the first death.
  // An index past the end throws.
  ChainUnit* U(size_t i) { return chain->Units().at(i); }
  /// Sets the balance so a destroyable obstacle of this stage has `health`.
  void DestroyableHealth(float health) {
    // Health grows in proportion to the multiplier, so health divided by multiplier is the stage's
    // fixed share. With 336.6 at a multiplier of 2 the share is 168.3, and a health of 12.2 needs
    // a multiplier of about 0.0725.
    const float share = HealthBalanceCalculator::GetDestroyableObstacleHealth() / balance->remoteData.destroyableObstacleHealthMult;
    balance->remoteData.destroyableObstacleHealthMult = health / share;
    balance->HandleRemoteData();
  }
  static void HitOnce(ExplosiveObstacle* o) { Hit(o->damageable.Get(), 1); }
  /// Through the scale-out and the blast delay (and the destruction at the frame's end).
  void RunToTheBlast(ExplosiveObstacle* o) {
    engine::Ref<GameObject> obstacle(o->gameObject());
    // The obstacle removes itself with the blast, so its disappearance is the sign that the damage
    // is done. A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(world.RunUntil([&] { return !obstacle.Get(); }, 600));
  }
};

TEST_F(Explosives, HitsArmItThenSetItOffAndTheTriggerStopsFurtherHits) {
  auto barrel = Explosive({20, 0, 20});
  ExplosiveObstacle* o = barrel.obstacle;
  engine::Transform* radius = o->radiusVisualizer.Get();
  EXPECT_EQ(o->MaxStateIndex(), 4);
  EXPECT_FALSE(o->IsActivated());

  HitOnce(o);
  EXPECT_EQ(o->StateIndex(), 1);
  EXPECT_TRUE(o->IsActivated());
  EXPECT_TRUE(barrel.lights->activeSelf()) << "the activation objects come on at the first hit";
  EXPECT_TRUE(radius->gameObject()->activeSelf()) << "the radius marker shows";
  world.RunSeconds(0.25);
  EXPECT_GT(radius->localScale.x, 5.0f) << "ease-out: more than half way after half the time";
  EXPECT_LT(radius->localScale.x, 10.0f);
  world.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(radius->localScale.x, 10.0f) << "the blast diameter after 0.5 s";
  EXPECT_FLOAT_EQ(radius->localScale.z, 10.0f);

  // Switched off by hand, so that a second activation would be seen turning them on again.
  barrel.lights->SetActive(false);
  HitOnce(o);
  HitOnce(o);
  EXPECT_FALSE(barrel.lights->activeSelf()) << "only the first hit activates";
  EXPECT_TRUE(o->trigger->enabled());
  EXPECT_FALSE(o->IsExploding());
  // The fourth hit brings the index from 3 to 4, the maximum, which starts the explosion and turns
  // the trigger off.
  HitOnce(o);
  EXPECT_EQ(barrel.player->played, (std::vector<std::string>{"Hit0", "Hit1", "Hit2", "Hit3"}));
  EXPECT_TRUE(o->IsExploding());
  EXPECT_FALSE(o->trigger->enabled());
  EXPECT_TRUE(o->explodeVisualizer->gameObject()->activeSelf());

  // A fifth hit, already under way when the trigger went off, neither counts nor plays anything.
  HitOnce(o);
  EXPECT_EQ(o->StateIndex(), 4);
  EXPECT_EQ(barrel.player->played.size(), 4u);
}

TEST_F(Explosives, TheExplosionPlaysItsFeedbackAfterTheScaleAndBlastsAfterTheDelay) {
  // The scale-out takes 0.4 s here, and the checks stand on both sides of each moment: no feedback
  // at 0.3 s, feedback at 0.45 s, still there at 0.85 s, gone at 1.0 s. The blast delay must
  // therefore lie between about 0.45 and 0.6 s.
  auto barrel = Explosive({20, 0, 20}, 0.4f);
  ExplosiveObstacle* o = barrel.obstacle;
  engine::Ref<GameObject> obstacle(o->gameObject());
  for (int i = 0; i < 4; ++i) HitOnce(o);
  EXPECT_EQ(o->gfx->localScale, Vector3::one) << "the scale-out starts from its start scale";
  world.RunSeconds(0.3);
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 0u);
  EXPECT_EQ(Count("Burst"), 0u);
  EXPECT_NEAR(o->explodeVisualizer->localScale.x, 10.0f, 1.0f) << "the blast marker grows over the scale's time";
  world.RunSeconds(0.15);
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);
  EXPECT_EQ(Count("Burst"), 1u);
  EXPECT_TRUE(obstacle.Get()) << "the blast waits for its delay";
  world.RunSeconds(0.4);
  EXPECT_TRUE(obstacle.Get());
  world.RunSeconds(0.15);
  EXPECT_FALSE(obstacle.Get());
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);
}

TEST_F(Explosives, TheBlastDelayIsGameTime) {
  auto barrel = Explosive({20, 0, 20}, 0.1f);
  engine::Ref<GameObject> obstacle(barrel.obstacle->gameObject());
  for (int i = 0; i < 4; ++i) HitOnce(barrel.obstacle);
  // The 0.1 s scale is over and the blast delay is running when time stops, so it is the delay
  // that has to stand still for the next two seconds.
  world.RunSeconds(0.2);
  engine::Time::setTimeScale(0.0f);
  world.RunSeconds(2.0);
  EXPECT_TRUE(obstacle.Get());
  engine::Time::setTimeScale(1.0f);
  world.RunSeconds(0.6);
  EXPECT_FALSE(obstacle.Get());
}

TEST_F(Explosives, WithoutAnEffectTemplateNeitherTheEffectNorTheSoundPlays) {
  auto barrel = Explosive({20, 0, 20}, 0.1f);
  barrel.obstacle->destroyVfxPrefab = nullptr;
  for (int i = 0; i < 4; ++i) HitOnce(barrel.obstacle);
  RunToTheBlast(barrel.obstacle);
  EXPECT_EQ(Count("Burst"), 0u);
  // The haptic tap does not depend on the template and still comes once.
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);
}

TEST_F(Explosives, TheBlastDealsFireEqualToTheDestroyableHealthRoundedUp) {
  Chain(6);
  DestroyableHealth(12.2f);
  // 12.2 rounded up.
  EXPECT_EQ(ExplosiveObstacle::GetDamage(), 13);
  ChainUnit* target = U(3);
  const float before = HealthOf(target);
  const float neighbour = HealthOf(U(2));
  auto barrel = Explosive(target->UnitParts().front()->transform()->position(), 0.1f);
  // The barrel stands right on the part, so a small radius reaches this unit and leaves its
  // neighbour whole.
  barrel.obstacle->explosionRadius = 0.5f;  // this unit's part only
  for (int i = 0; i < 4; ++i) HitOnce(barrel.obstacle);
  RunToTheBlast(barrel.obstacle);
  EXPECT_FLOAT_EQ(HealthOf(target), before - 13.0f);
  EXPECT_FLOAT_EQ(HealthOf(U(2)), neighbour);
}

TEST_F(Explosives, AUnitWithSeveralPartsInTheBlastIsHitOnce) {
  Chain(4, 3);
  DestroyableHealth(20.0f);
  ChainUnit* target = U(2);
  ASSERT_EQ(target->UnitParts().size(), 3u);
  const float before = HealthOf(target);
  auto barrel = Explosive(target->UnitParts()[1]->transform()->position(), 0.1f);
  barrel.obstacle->explosionRadius = 1.2f;  // all three parts (one unit long each) lie inside
  // Proves that the sphere really finds all three parts. Without this, a loss of 20 could also
  // mean that only one part was reached; a hit for each part would take 60.
  ASSERT_GE(engine::Physics::OverlapSphere(target->UnitParts()[1]->transform()->position(), 1.2f,
                                           barrel.obstacle->collisionMask)
                .size(),
            3u);
  for (int i = 0; i < 4; ++i) HitOnce(barrel.obstacle);
  RunToTheBlast(barrel.obstacle);
  EXPECT_FLOAT_EQ(HealthOf(target), before - 20.0f);
}

TEST_F(Explosives, ABlastOnTheHeadDamagesTheUnitBehindIt) {
  Chain(3);
  DestroyableHealth(12.2f);
  const float head = HealthOf(U(0));
  const float second = HealthOf(U(1));
  auto barrel = Explosive(U(0)->UnitParts().front()->transform()->position(), 0.1f);
  barrel.obstacle->explosionRadius = 0.5f;
  for (int i = 0; i < 4; ++i) HitOnce(barrel.obstacle);
  RunToTheBlast(barrel.obstacle);
  // The head loses nothing: the 13 points go to the unit behind it.
  EXPECT_FLOAT_EQ(HealthOf(U(0)), head);
  EXPECT_FLOAT_EQ(HealthOf(U(1)), second - 13.0f);
}

TEST_F(Explosives, OnlyTheMaskedLayersAreReached) {
  Chain(3);
  DestroyableHealth(12.2f);
  const float before = HealthOf(U(2));
  auto barrel = Explosive(U(2)->UnitParts().front()->transform()->position(), 0.1f);
  barrel.obstacle->explosionRadius = 0.5f;
  // The barrel stands on the part as in the fire test, so the mask alone keeps the unit from harm.
  barrel.obstacle->collisionMask = engine::LayerMask::Of(engine::LayerMask::NameToLayer("Obstacle"));
  for (int i = 0; i < 4; ++i) HitOnce(barrel.obstacle);
  RunToTheBlast(barrel.obstacle);
  EXPECT_FLOAT_EQ(HealthOf(U(2)), before);
}

TEST_F(Explosives, ABlastThatKillsUnitsCarriesOnSafely) {
  Chain(5);
  // Far more than a unit's health, so units leave the chain while the blast is still going through
  // what it found.
  DestroyableHealth(5000.0f);
  const size_t units = chain->Units().size();
  // Wide enough for the whole chain: every unit dies of the blast, in the order found.
  auto barrel = Explosive(U(3)->UnitParts().front()->transform()->position(), 0.1f);
  barrel.obstacle->explosionRadius = 30.0f;
  for (int i = 0; i < 4; ++i) HitOnce(barrel.obstacle);
  RunToTheBlast(barrel.obstacle);
  // Gives the chain time to deal with its dead units before they are counted.
  world.RunSeconds(1.0);
  EXPECT_LT(chain->Units().size(), units);
  EXPECT_GE(chain->DeadUnitsCount(), 1);
}

}  // namespace
}  // namespace obstacles_test

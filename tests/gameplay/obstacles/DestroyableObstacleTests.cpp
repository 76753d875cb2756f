/*
 * Follows a breakable obstacle from its creation to its removal, first alone and then with the
 * pieces that fly off it. The fixture builds the obstacle, a level state change gives it health,
 * and hits sent straight to its Damageable wear it down. At the end of its health it raises
 * OnDestroyed once. An obstacle with pieces then bursts them, shrinks them and is removed, while
 * one without pieces stays in the scene. The alias gives these tests a suite name of their own on
 * the shared fixture.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "tests/gameplay/obstacles/ObstacleFixture.h"

namespace obstacles_test {
namespace {

using Destroyables = ObstacleFixture;

TEST_F(Destroyables, HealthIsSetOnceFromTheBalanceAtTheFirstLevelStateChange) {
  auto& levelState = Core::Level::ILevelsManager::OnLevelStateChanged;
  // Other objects may listen to this static event too, so the test compares with a count taken
  // before the obstacle exists.
  const size_t listeners = levelState.SubscriberCount();
  DestroyableObstacle* crate = Destroyable({3, 0, 5}).obstacle;
  EXPECT_EQ(levelState.SubscriberCount(), listeners + 1);
  EXPECT_FALSE(crate->IsInitialized());
  Hit(crate->damageable.Get(), 50);  // waiting for the level: no health to take from, no end
  EXPECT_FALSE(crate->IsDestroyedObstacle());
  EXPECT_EQ(NumbersShown(), 0u);

  GameLevelsManager::ChangeLevelState(LevelState::Pause);  // whatever the state
  ASSERT_TRUE(crate->IsInitialized());
  EXPECT_EQ(levelState.SubscriberCount(), listeners) << "it stops listening to the level state";
  Health* health = crate->health.Get();
  EXPECT_NEAR(health->MaxValue(), 336.6f, 0.01f);  // 3366 / 20 x 2 with the balance defaults
  EXPECT_EQ(health->Value(), 336.0f) << "the current value is truncated";
  ASSERT_TRUE(HasLabel(health));
  EXPECT_EQ(HealthUI::Display()->ViewOf(health)->healthText->color, engine::Color::yellow);

  // Later balance changes and level states leave it alone.
  balance->remoteData.destroyableObstacleHealthMult = 4.0f;
  // Doubling the multiplier from 2 to 4 doubles the calculator's answer: 3366 / 20 x 4 = 673.2.
  // The check on the calculator proves that the new balance took hold, so the unchanged health
  // below means that the obstacle kept its own value.
  balance->HandleRemoteData();
  ASSERT_NEAR(HealthBalanceCalculator::GetDestroyableObstacleHealth(), 673.2f, 0.05f);
  StartLevel();
  EXPECT_NEAR(health->MaxValue(), 336.6f, 0.01f);
  EXPECT_EQ(health->Value(), 336.0f);
}

TEST_F(Destroyables, HitsTakeTheirDamageWithCriticalAndEffectsAndTheEndRunsOnce) {
  DestroyableObstacle* crate = Destroyable({3, 0, 5}).obstacle;
  int ends = 0;
  // The handler runs inside the break, so its checks fix the order of the steps: trigger off,
  // effect, label and haptic tap all come before the listeners are told.
  auto sub = crate->OnDestroyed.Subscribe([&](DestroyableObstacle& o) {
    EXPECT_EQ(&o, crate);
    EXPECT_FALSE(crate->trigger->enabled()) << "the trigger is off before the event";
    EXPECT_EQ(Count("Burst"), 1u) << "the effect plays before the event";
    EXPECT_FALSE(HasLabel(crate->health.Get())) << "the label goes before the event";
    EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);
    ++ends;
  });
  StartLevel();
  Health* health = crate->health.Get();
  // The critical factor applies to the base damage and the frost is added after it, so 23 of the
  // 336 are taken and 313 stay.
  Hit(crate->damageable.Get(), 10, {{DamageEffectType::Critical, 2}, {DamageEffectType::Frost, 3}});
  EXPECT_EQ(health->Value(), 336.0f - 23.0f) << "10 x 2 + 3";
  EXPECT_EQ(NumbersShown(), 2u) << "the critical total and the frost";
  EXPECT_TRUE(crate->trigger->enabled());

  // Exactly the health that is left: reaching zero is enough to break the obstacle, it need not go
  // below.
  Hit(crate->damageable.Get(), 313);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(crate->IsDestroyedObstacle());
  ASSERT_EQ(Count("Burst"), 1u);
  EXPECT_GE(engine::GameObject::Find("Burst")->GetComponent<engine::ParticleSystem>()->playCount(), 1);
  EXPECT_EQ(engine::GameObject::Find("Burst")->transform()->position(), (Vector3{3, 0, 5}));

  // A hit already on its way when the trigger went off changes nothing.
  Hit(crate->damageable.Get(), 5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);
  EXPECT_EQ(Count("Burst"), 1u);
  // A destroyed object goes at the end of a frame, so a few frames must pass before its survival
  // means anything.
  world.RunFrames(3);
  EXPECT_FALSE(crate->gameObject()->IsDestroyed()) << "without pieces the broken obstacle stays";
}

TEST_F(Destroyables, WithoutAnEffectTemplateItBreaksWithoutOne) {
  DestroyableObstacle* crate = Destroyable({0, 0, 8}).obstacle;
  crate->destroyVfxPrefab = nullptr;
  StartLevel();
  // 1000 is far above the 336 of health, so one hit breaks it whatever the fraction.
  Hit(crate->damageable.Get(), 1000);
  EXPECT_TRUE(crate->IsDestroyedObstacle());
  EXPECT_EQ(Count("Burst"), 0u);
}

TEST_F(Destroyables, AnObstacleRemovedBeforeTheLevelLeavesNoSubscriptionBehind) {
  auto& levelState = Core::Level::ILevelsManager::OnLevelStateChanged;
  const size_t listeners = levelState.SubscriberCount();
  auto parts = Destroyable({0, 0, 8}, 2);
  Damageable* damageable = parts.obstacle->damageable.Get();
  // The test has not subscribed to either event, so these single listeners were set up by the
  // built objects themselves.
  EXPECT_EQ(parts.obstacle->OnDestroyed.SubscriberCount(), 1u);
  EXPECT_EQ(damageable->OnHit.SubscriberCount(), 1u);
  engine::Destroy(parts.obstacle->gameObject());
  // The destruction is carried out during the step; only afterwards can the listener count be back
  // at its start.
  world.Step();
  EXPECT_EQ(levelState.SubscriberCount(), listeners);
  StartLevel();  // reaches nothing that is gone
}

// Three pieces with a shrink of 0.3 s.
TEST_F(Destroyables, AFracturedObstacleSwapsItsModelBurstsItsPiecesAndGoesWhenTheFirstShrinkEnds) {
  auto parts = Destroyable({0, 0, 8}, 3, 0.3f);
  FracturedObstacle* fractured = parts.fractured;
  for (auto& piece : fractured->parts) EXPECT_TRUE(piece->isKinematic) << "still until the break";
  GameObject* intact = fractured->staticModel.Get();
  GameObject* broken = fractured->dynamicModel.Get();
  engine::Transform* first = fractured->parts.front()->transform();
  // A tween already running on a piece is killed by the break.
  bool killed = false;
  // Ten seconds is far longer than the test runs, so the tween cannot end by itself and the kill
  // must come from the break.
  tween::DOLocalMove(first, {0, 5, 0}, 10.0f).OnKill([&] { killed = true; });
  StartLevel();
  Hit(parts.obstacle->damageable.Get(), 1000);

  EXPECT_TRUE(killed);
  EXPECT_FALSE(intact->activeSelf());
  EXPECT_TRUE(broken->activeSelf());
  for (auto& piece : fractured->parts) {
    EXPECT_FALSE(piece->isKinematic);
    EXPECT_EQ(piece->transform()->localScale, Vector3::one) << "the shrink starts from its start scale";
  }
  // The velocities are read after the world has stepped, so the physics has had time to take in
  // the push.
  world.RunFrames(2);
  // The pieces fly apart from the obstacle's position (the first lies left of it, the last right).
  EXPECT_LT(fractured->parts.front()->velocity().x, 0.0f);
  EXPECT_GT(fractured->parts.back()->velocity().x, 0.0f);
  EXPECT_GT(fractured->parts.back()->velocity().y, 0.0f) << "pushed upwards by the modifier";
  EXPECT_NE(fractured->parts.front()->angularVelocity(), Vector3::zero);

  // The reference turns null once the object is destroyed, so it can be asked after the removal,
  // when a plain pointer could not.
  engine::Ref<GameObject> obstacle(parts.obstacle->gameObject());
  // 0.2 s and the two frames before it stay short of the 0.3 s shrink; another 0.15 s passes its
  // end.
  world.RunSeconds(0.2);
  EXPECT_TRUE(obstacle.Get()) << "still shrinking";
  EXPECT_LT(first->localScale.x, 1.0f);
  world.RunSeconds(0.15);
  EXPECT_FALSE(obstacle.Get()) << "removed with all its pieces when the first shrink completed";
}

TEST_F(Destroyables, WithoutTheModelSwitchTheModelsStayAsTheyAre) {
  auto parts = Destroyable({0, 0, 8}, 1, 0.1f);
  // With the switch off the break leaves both models' active flags alone, yet the shrink still
  // runs and still removes the obstacle after its 0.1 s.
  parts.fractured->changeModelOnDestroy = false;
  StartLevel();
  Hit(parts.obstacle->damageable.Get(), 1000);
  EXPECT_TRUE(parts.fractured->staticModel->activeSelf());
  EXPECT_FALSE(parts.fractured->dynamicModel->activeSelf());
  engine::Ref<GameObject> obstacle(parts.obstacle->gameObject());
  world.RunSeconds(0.2);
  EXPECT_FALSE(obstacle.Get());
}

TEST_F(Destroyables, TheShrinkRunsOnGameTime) {
  auto parts = Destroyable({0, 0, 8}, 2, 0.3f);
  parts.fractured->settings.scalePreset.isIndependentUpdate = true;  // the pieces shrink on game time anyway
  StartLevel();
  Hit(parts.obstacle->damageable.Get(), 1000);
  engine::Ref<GameObject> obstacle(parts.obstacle->gameObject());
  // One real second is over three times the 0.3 s shrink, so a shrink on real time would have
  // removed the obstacle here. Once time runs again, 0.4 s covers the whole shrink.
  engine::Time::setTimeScale(0.0f);
  world.RunSeconds(1.0);
  EXPECT_TRUE(obstacle.Get());
  engine::Time::setTimeScale(1.0f);
  world.RunSeconds(0.4);
  EXPECT_FALSE(obstacle.Get());
}

}  // namespace
}  // namespace obstacles_test

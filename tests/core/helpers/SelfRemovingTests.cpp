/*
 * Runs self-removing components in a simulated world and checks when their objects leave it. The
 * pooled effect and the plain timed destroy count scaled game time, while the destroyed effect
 * counts real time, so a time scale of 0 tells them apart. Each test wires a component, spawns or
 * activates its object, advances the world and looks at what is left.
 */
#include <gtest/gtest.h>

#include "core/helpers/AutoDespawnParticleSystem.h"
#include "core/helpers/DestroyAfterTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/TweenManager.h"

namespace {

using Core::Helpers::AutoDespawnParticleSystem;
using Core::Helpers::AutoDestroyParticleSystem;
using Core::Helpers::DestroyAfterTime;
using engine::GameObject;

class SelfRemovingTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetConsoleEnabled(false); }
  engine::TestWorld world{0.1};
};

TEST_F(SelfRemovingTest, PooledEffectsGoBackAfterEachUseInGameTime) {
  auto prefab = GameObject::CreateTemplate("Sparks");
  auto* effect = prefab->AddComponent<engine::ParticleSystem>();
  auto* despawn = prefab->AddComponent<AutoDespawnParticleSystem>();
  despawn->particleSystem = effect;
  despawn->despawnDelay = 1;

  GameObject* a = pool::ObjectPool::Spawn(prefab.get());
  world.RunSeconds(0.5);
  EXPECT_TRUE(pool::ObjectPool::IsSpawned(a));
  // 0.5 s and 0.55 s add up to 1.05 s, just past the 1 s delay.
  world.RunSeconds(0.55);
  EXPECT_FALSE(pool::ObjectPool::IsSpawned(a));
  EXPECT_FALSE(a->GetComponent<engine::ParticleSystem>()->IsAlive());

  // Reused: a fresh full delay; re-enabled halfway, the delay starts again.
  GameObject* b = pool::ObjectPool::Spawn(prefab.get());
  EXPECT_EQ(a, b);
  world.RunSeconds(0.6);
  b->SetActive(false);
  b->SetActive(true);
  // 1.2 s have now passed since the spawn but only 0.6 s since re-enabling, so the effect is still
  // out.
  world.RunSeconds(0.6);
  EXPECT_TRUE(pool::ObjectPool::IsSpawned(b));
  engine::Time::setTimeScale(0);  // game time: it stays while paused
  world.RunSeconds(2);
  EXPECT_TRUE(pool::ObjectPool::IsSpawned(b));
  engine::Time::setTimeScale(1);
  // The 0.6 s counted before the pause and these 0.5 s make 1.1 s; the paused 2 s add nothing.
  world.RunSeconds(0.5);
  EXPECT_FALSE(pool::ObjectPool::IsSpawned(b));
}

TEST_F(SelfRemovingTest, DestroyedEffectsCountRealTime) {
  GameObject* go = GameObject::Create("Explosion");
  // Kept inactive while it is wired, so the component first becomes active with its reference and
  // delay set.
  go->SetActive(false);
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  auto* destroy = go->AddComponent<AutoDestroyParticleSystem>();
  destroy->particleSystem = effect;
  destroy->destroyDelay = 1;
  go->SetActive(true);
  engine::Ref<GameObject> ref(go);
  engine::Time::setTimeScale(0);
  world.RunSeconds(0.9);
  EXPECT_TRUE(ref);
  // 1.1 s of real time exceed the 1 s delay although the time scale is 0.
  world.RunSeconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(SelfRemovingTest, DestroyAfterTimeFollowsGameTimeAndLeavesNothingBehind) {
  GameObject* go = GameObject::Create("Debris");
  go->SetActive(false);
  go->AddComponent<DestroyAfterTime>()->time = 1;
  go->SetActive(true);
  engine::Ref<GameObject> ref(go);
  engine::Time::setTimeScale(0);
  world.RunSeconds(3);
  EXPECT_TRUE(ref);
  engine::Time::setTimeScale(1);
  world.RunSeconds(1.05);
  EXPECT_FALSE(ref);

  GameObject* early = GameObject::Create("Early");
  early->AddComponent<DestroyAfterTime>();  // 5 s by default
  EXPECT_TRUE(tween::IsTweening(early->GetComponent<DestroyAfterTime>()));
  // Destroyed long before its delay, so the pending tween has to end with the object rather than
  // by running out.
  engine::Destroy(early);
  world.Step();
  EXPECT_EQ(tween::KillAll(), 0);  // no pending call is left
}

}  // namespace

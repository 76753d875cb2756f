/*
 * Feeds an ActorTargetProvider from a hand-driven vision and checks which visible object it offers
 * as the target. The test changes the vision's list and raises its events itself, so no physics
 * and no world step take part. The provider reads the whole list when it is enabled, follows
 * arrivals and departures until it is disabled, and answers GetTarget() with the nearest wanted
 * actor it still holds. The one test walks through these phases in order, and each phase builds on
 * the list left by the one before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/actors/IActor.h"
#include "combat/interactions/ActorTargetProvider.h"
#include "combat/interactions/IDamageable.h"
#include "combat/interactions/IVisionProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

using Core::Characters::ActorType;
using Core::Characters::IActor;
using Core::Characters::Interactions::Combat::ActorTargetProvider;
using Core::Characters::Interactions::Damageable::IDamageable;
using Core::Characters::Interactions::Damageable::IDamageData;
using Core::Characters::Interactions::Detectable::DetectEvent;
using Core::Characters::Interactions::Detectable::IDetectable;
using Core::Characters::Interactions::Detectable::IVisionProvider;

/// An actor that can be seen and hit.
class FakeActor : public engine::Behaviour, public IActor, public IDamageable {
 public:
  ActorType type = ActorType::Enemy;
  ActorType Type() const override { return type; }
  engine::Transform* Owner() override { return transform(); }
  DetectionEvent& OnDetectionAvailable() override { return detection; }
  engine::Event<IDamageable&>& OnDeath() override { return death; }
  engine::Event<IDamageable&, IDamageData&>& OnHit() override { return hit; }
  // Stays false even for an actor that has been destroyed, so the provider cannot rely on this
  // answer to skip one.
  bool IsDead() const override { return false; }
  void HandleDamage(IDamageData&) override {}
  DetectionEvent detection;
  engine::Event<IDamageable&> death;
  engine::Event<IDamageable&, IDamageData&> hit;
};

/// Seen but neither an actor nor damageable.
class FakeProp : public engine::Behaviour, public IDetectable {
 public:
  DetectionEvent& OnDetectionAvailable() override { return detection; }
  DetectionEvent detection;
};

class FakeVision : public IVisionProvider {
 public:
  DetectEvent& OnObjectDetected() override { return detected; }
  DetectEvent& OnObjectMissed() override { return missed; }
  const std::vector<IDetectable*>& AllDetectedObjects() override { return all; }
  // The list changes before the event, so a listener sees the new state. Nothing checks for
  // duplicates: a second arrival of the same object puts it in `all` twice, and the provider has
  // to cope with that.
  void Arrive(IDetectable* d) {
    all.push_back(d);
    detected(*d, all);
  }
  // std::erase removes every equal entry, so one departure also clears an object that arrived
  // twice.
  void Leave(IDetectable* d) {
    std::erase(all, d);
    missed(*d, all);
  }
  DetectEvent detected, missed;
  std::vector<IDetectable*> all;
};

class TargetProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    // The test compares the complete list of captured log texts, so a message left from an earlier
    // test would make it fail.
    engine::Debug::ClearCapture();
    shooter = engine::GameObject::Create("Shooter");
  }
  FakeActor* Actor(const char* name, ActorType type, engine::Vector3 at) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(at);
    auto* a = g->AddComponent<FakeActor>();
    a->type = type;
    return a;
  }
  engine::TestWorld world;
  engine::GameObject* shooter = nullptr;
  FakeVision vision;
};

TEST_F(TargetProviderTest, NearestWantedActorFollowedWhileEnabled) {
  FakeActor* far = Actor("Far", ActorType::Enemy, {0, 0, 10});
  FakeActor* player = Actor("Player", ActorType::Player, {0, 0, 1});
  auto* prop = engine::GameObject::Create("Prop")->AddComponent<FakeProp>();
  // Filled without raising an event: the provider can learn of these three only by reading the
  // list when it is enabled.
  vision.all = {far, player, prop};

  ActorTargetProvider provider(shooter->transform(), &vision, {ActorType::Enemy});
  EXPECT_EQ(provider.GetTarget(), nullptr);  // nothing before it is enabled
  provider.OnEnabled();
  EXPECT_EQ(provider.DetectedTargets(), std::vector<IDamageable*>{far});  // the player and the prop are not wanted
  EXPECT_EQ(provider.GetTarget(), far);

  FakeActor* nearA = Actor("NearA", ActorType::Enemy, {3, 0, 4});   // distance 5
  FakeActor* nearB = Actor("NearB", ActorType::Enemy, {0, -5, 0});  // also 5, arrives later
  vision.Arrive(nearA);
  vision.Arrive(nearB);
  vision.Arrive(nearA);  // already listed
  EXPECT_EQ(provider.GetTarget(), nearA);  // the first listed among equals
  // Far has no message because it was there at enabling rather than arriving, and the repeated
  // arrival of NearA adds none.
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Log),
            (std::vector<std::string>{"Add attack target to vision NearA", "Add attack target to vision NearB"}));

  vision.Leave(nearA);
  EXPECT_EQ(provider.GetTarget(), nearB);
  engine::Destroy(nearB->gameObject());  // destroyed without a departure: skipped, never read
  EXPECT_EQ(provider.GetTarget(), far);

  provider.OnDisabled();
  // At 0.5 it would beat Far at 10 if the provider were still listening.
  FakeActor* nearest = Actor("Nearest", ActorType::Enemy, {0, 0, 0.5f});
  vision.Arrive(nearest);
  EXPECT_EQ(provider.GetTarget(), far);  // not followed while disabled; the list stayed
  provider.OnEnabled();                  // rebuilt from what the vision sees now
  EXPECT_EQ(provider.GetTarget(), nearest);
  // The vision still lists the player, the prop and the destroyed NearB at this point; the rebuild
  // leaves out all three.
  EXPECT_EQ(provider.DetectedTargets(), (std::vector<IDamageable*>{far, nearest}));
}

}  // namespace

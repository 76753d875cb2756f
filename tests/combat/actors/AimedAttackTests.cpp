// The aimed attack, which no actor of the game uses: it fires at the nearest living target of
// its vision and stops when its targets are gone.
#include <gtest/gtest.h>

#include "combat/actors/behaviors/RangeTargetAutoAttackBehavior.h"
#include "combat/actors/behaviors/TargetDamageDataGenerator.h"
#include "combat/interactions/IVisionOwner.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

namespace D = Core::Characters::Interactions::Detectable;
using Core::Characters::Behaviors::RangeTargetAutoAttackBehavior;

class Vision : public D::IVisionProvider {
 public:
  D::DetectEvent detected, missed;
  std::vector<D::IDetectable*> all;
  D::DetectEvent& OnObjectDetected() override { return detected; }
  D::DetectEvent& OnObjectMissed() override { return missed; }
  const std::vector<D::IDetectable*>& AllDetectedObjects() override { return all; }
};

class Aimer : public TestActor, public D::IVisionOwner {
 public:
  Vision vision;
  D::IVisionProvider* VisionProvider() override { return &vision; }
};

class AimedAttackTest : public ActorFixture {};

TEST_F(AimedAttackTest, FiresAtTheNearestLivingTargetAndStopsWithoutOne) {
  gunStats->AddStat(std::make_shared<Stat>(StatType::AttackDamage, 5.0f));
  TestActor* near = MakeActor(State("N"), {}, 2, "Near");
  near->transform()->SetPosition({0, 0, 3});
  TestActor* far = MakeActor(State("F"), {}, 2, "Far");
  far->transform()->SetPosition({0, 0, 9});

  auto* attack = Asset<RangeTargetAutoAttackBehavior>("aimed");
  attack->possibleTargets = {ActorType::Player};
  auto* s = State("Aim", {attack});
  // The aimer: built by hand so that it carries a vision.
  GameObject* root = GameObject::Create("Aimer");
  root->SetActive(false);
  auto* a = root->AddComponent<Aimer>();
  TestActor* model = MakeActor(s, {s}, 2, "Donor");  // lends its parts to the aimer
  a->stats = std::move(model->stats);
  a->holder = model->holder;
  a->player = model->player;
  a->events = model->events;
  auto* machine = root->AddComponent<ActorStateMachine>();
  machine->startState = s;
  machine->statesData = {s};
  a->machine = machine;
  a->vision.all = {far, near};
  root->SetActive(true);
  model->machine = nullptr;
  a->holder->Initialize(a->stats.get());
  machine->Initialize(a);
  auto* weapon = dynamic_cast<RangeWeapon*>(a->holder->GetWeapon());
  auto& copy = static_cast<RangeTargetAutoAttackBehavior&>(*machine->currentState->behaviors[0]);

  // The weapon's clock tells when it last attacked (the release of each aimed attack).
  ASSERT_TRUE(world.RunUntil([&] { return weapon->LastAttackTime() > 0; }, 200));
  EXPECT_EQ(copy.Target(), static_cast<IDamageable*>(near));
  // No target left: no more attacks.
  engine::Destroy(near->gameObject());
  engine::Destroy(far->gameObject());
  a->vision.all.clear();
  world.RunSeconds(1.0);
  float last = weapon->LastAttackTime();
  world.RunSeconds(2.0);
  EXPECT_EQ(weapon->LastAttackTime(), last);
  EXPECT_EQ(copy.Target(), nullptr);
}

TEST_F(AimedAttackTest, TheDamagePointIsTheHitPointTheInteractionPointOrTheTarget) {
  GameObject* plain = GameObject::Create("Plain");
  Core::Characters::Interactions::Damageable::DamageData d(nullptr, 1);
  EXPECT_EQ(Core::Characters::Behaviors::TargetDamageDataGenerator::GetDamagePoint(plain->transform(), d), plain->transform());
  EXPECT_EQ(Core::Characters::Behaviors::TargetDamageDataGenerator::GetDamagePoint(nullptr, d), nullptr);
}

}  // namespace
}  // namespace actors_test

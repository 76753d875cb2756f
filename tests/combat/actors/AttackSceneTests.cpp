// The player's attack loop in a scene: an idle state that leaves for the attack state whenever
// the weapon can attack, an attack state left once the clip has ended, and death above both.
#include <gtest/gtest.h>

#include "combat/actors/behaviors/ArmedDeathAnimationBehavior.h"
#include "combat/actors/behaviors/ArmedIdleBehavior.h"
#include "combat/actors/behaviors/RangeNonTargetAutoAttackBehavior.h"
#include "combat/actors/conditions/DeathCondition.h"
#include "combat/actors/conditions/WeaponCanAttackCondition.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using Core::Characters::Behaviors::ArmedDeathAnimationBehavior;
using Core::Characters::Behaviors::ArmedIdleBehavior;
using Core::Characters::Behaviors::RangeNonTargetAutoAttackBehavior;
using Core::Characters::Conditions::DeathCondition;
using Core::Characters::Conditions::WeaponCanAttackCondition;

class AttackScene : public ActorFixture {
 protected:
  TestActor* Hero(float attacksPerSecond = 2.0f) {
    idle = State("Idle", {Asset<ArmedIdleBehavior>("idle")});
    attack = State("Attack", {Asset<RangeNonTargetAutoAttackBehavior>("attack")});
    dead = State("Dead", {Asset<ArmedDeathAnimationBehavior>("death")});
    auto* death = Asset<DeathCondition>("death");
    Link(idle, dead, {death});
    Link(idle, attack, {Asset<WeaponCanAttackCondition>("canAttack")});
    Link(attack, dead, {death});
    Link(attack, idle);
    return MakeActor(idle, {idle, attack, dead}, attacksPerSecond);
  }
  StateData* idle = nullptr;
  StateData* attack = nullptr;
  StateData* dead = nullptr;
};

TEST_F(AttackScene, FiresOnReleaseEventsOnlyAtItsFireRateAndStopsAtDeath) {
  TestActor* hero = Hero();
  hero->Begin();
  auto* weapon = dynamic_cast<RangeWeapon*>(hero->holder->GetWeapon());
  ASSERT_NE(weapon, nullptr);
  TraceWeapon(weapon);
  std::vector<std::string> released;
  subs += hero->events->OnAttackReleased().Subscribe([&] { released.push_back("@" + engine::ToString(engine::Time::time())); });

  world.RunSeconds(2.0);
  std::vector<std::string> attacks;
  for (const auto& t : trace)
    if (t.rfind("attack", 0) == 0) attacks.push_back(t.substr(6));
  ASSERT_GE(attacks.size(), 2u);
  // Every attack is the frame of a release event, nothing else fires.
  EXPECT_EQ(attacks, released);
  // Start, attack and end alternate in clip order.
  for (size_t i = 0; i + 2 < trace.size(); i += 3) {
    EXPECT_EQ(trace[i].substr(0, 5), "start") << i;
    EXPECT_EQ(trace[i + 1].substr(0, 6), "attack") << i;
    EXPECT_EQ(trace[i + 2].substr(0, 3), "end") << i;
  }
  // No two attacks closer than the weapon's pause of 1 / 2 s.
  for (size_t i = 1; i < attacks.size(); ++i) {
    EXPECT_GE(std::stof(attacks[i].substr(1)) - std::stof(attacks[i - 1].substr(1)), 0.5f) << i;
  }
  // A volley leaves at the end of every attack frame.
  EXPECT_EQ(Flying(), attacks.size());

  // An attack under way holds its state until its clip ends; then the actor is dead for good.
  hero->Die();
  size_t atDeath = trace.size();
  ASSERT_TRUE(world.RunUntil([&] { return Current(hero) == "Dead"; }, 64));
  EXPECT_LE(trace.size(), atDeath + 3);
  size_t before = trace.size();
  world.RunSeconds(2.0);
  EXPECT_EQ(trace.size(), before);
  EXPECT_TRUE(hero->GetComponentInChildren<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Death") ||
              hero->GetComponentInChildren<engine::Animator>()->GetNextAnimatorStateInfo(0).IsName("Death"));
}

TEST_F(AttackScene, AFasterRateIsBoundByTheClipAndAZeroRateNeverFires) {
  struct Case {
    float attacksPerSecond;
    bool fires;
  } cases[] = {{8.0f, true}, {0.0f, false}, {-1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attacksPerSecond);
    trace.clear();
    TestActor* hero = Hero(c.attacksPerSecond);
    hero->Begin();
    TraceWeapon(dynamic_cast<RangeWeapon*>(hero->holder->GetWeapon()));
    world.RunSeconds(2.0);
    size_t attacks = 0;
    for (const auto& t : trace) attacks += t.rfind("attack", 0) == 0;
    if (c.fires) {
      // A new attack waits for the clip's end and a new entry, however fast the weapon is.
      EXPECT_GT(attacks, 2u);
      EXPECT_LE(attacks, 8u);
    } else {
      EXPECT_EQ(attacks, 0u);
      EXPECT_EQ(Current(hero), "Idle");
      EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "cannot attack at"));
    }
    engine::Destroy(hero->gameObject());
    world.Step();
  }
}

TEST_F(AttackScene, TheDamageIsMadeOnEntryFromTheStatsAsTheyAre) {
  TestActor* hero = Hero();
  hero->Begin();
  world.RunUntil([&] { return Current(hero) == "Attack"; }, 100);
  auto& copy = static_cast<RangeNonTargetAutoAttackBehavior&>(*hero->machine->currentState->behaviors[0]);
  ASSERT_NE(copy.CurrentDamageData(), nullptr);
  EXPECT_EQ(copy.CurrentDamageData()->damageValue, 10.0f);
  EXPECT_EQ(copy.CurrentDamageData()->GetInteractor(), hero->transform());
  // A change of the stats during the attack does not change the attack under way.
  hero->stats->GetStat(StatType::AttackDamage)->baseValue = 30.0f;
  world.Step();
  EXPECT_EQ(copy.CurrentDamageData()->damageValue, 10.0f);
}

}  // namespace
}  // namespace actors_test

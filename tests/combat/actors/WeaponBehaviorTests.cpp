// The weapon state behaviours' holds, the damage of one attack, and actors destroyed in the
// middle of what their behaviours started.
#include <gtest/gtest.h>

#include "combat/actors/behaviors/ArmedIdleBehavior.h"
#include "combat/actors/behaviors/DamageDataGenerator.h"
#include "combat/actors/behaviors/EquipWeaponBehavior.h"
#include "combat/actors/behaviors/RangeNonTargetAutoAttackBehavior.h"
#include "combat/actors/behaviors/WeaponReloadBehavior.h"
#include "combat/actors/conditions/WaitWeaponReloadCondition.h"
#include "combat/actors/conditions/WeaponCanAttackCondition.h"
#include "combat/interactions/InteractionData.h"
#include "platform/engine/Random.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using namespace Core::Characters::Behaviors;
using Core::Characters::Interactions::Damageable::DamageEffectType;

class WeaponBehaviorTest : public ActorFixture {
 protected:
  /// Seconds from `from()` becoming true until the actor is in `state`.
  double HeldFor(TestActor* a, const std::function<bool()>& from, const std::string& state) {
    world.RunUntil(from, 200);
    // The clock starts at the step that found `from` true and stops at the step that found the
    // state, so a hold is known to about one step. That is why the callers allow a difference of
    // kDt.
    double t0 = engine::Time::timeAsDouble();
    world.RunUntil([&] { return Current(a) == state; }, 400);
    return engine::Time::timeAsDouble() - t0;
  }
};

// The link to After has no condition, so the behaviour's own hold is all that can keep the actor
// in the first state. Equip holds for the clip's length over its speed, 1.25 / 2 = 0.625 s, while
// idle holds for its transitionTime as it stands.
TEST_F(WeaponBehaviorTest, EquipHoldsOnePlayOfTheAnimatorStateAndIdleItsTransitionTime) {
  struct Case {
    const char* name;
    bool equip;
    bool hasTransitionTime;
    double held;
  } cases[] = {
      {"equip 1.25 s at speed 2", true, true, 0.625},
      {"equip without a hold", true, false, 0},
      {"idle with 0.5 s", false, true, 0.5},
      {"idle without a hold", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateBehavior* b = nullptr;
    if (c.equip) {
      auto* e = Asset<EquipWeaponBehavior>("equip");
      e->hasTransitionTime = c.hasTransitionTime;
      b = e;
    } else {
      auto* i = Asset<ArmedIdleBehavior>("idle");
      i->hasTransitionTime = c.hasTransitionTime;
      i->transitionTime = 0.5f;
      b = i;
    }
    auto* s = State("Hold", {b});
    auto* after = State("After");
    Link(s, after);
    TestActor* a = MakeActor(s, {s, after});
    // Idle has no animator state to wait for, so its clock starts at once. Equip is timed from the
    // moment the animator enters "Equip", which may come later than the entry into the actor's
    // state.
    bool animatorEntered = !c.equip;
    // Subscribed before Begin, so that an animator state entered during Begin is not missed.
    subs += a->player->OnEnterState().Subscribe([&](const engine::AnimatorStateInfo& i) {
      if (i.IsName("Equip")) animatorEntered = true;
    });
    a->Begin();
    double held = HeldFor(a, [&] { return animatorEntered; }, "After");
    if (c.held == 0) {
      // Left in the first late step (the frame the state was entered in, or the next).
      EXPECT_LE(held, kDt);
    } else {
      EXPECT_NEAR(held, c.held, kDt);
    }
    engine::Destroy(a->gameObject());
    world.Step();
  }
}

// The damage value stays the plain attack damage, and a critical hit is only an entry in the
// effect list, holding 1 plus the critical damage: 4 with 0.5 gives damage 4 and Critical 1.5, not
// 6. The roll succeeds when the draw is below the chance, so 0.25 passes 0.5 and a draw of 1 fails
// even a chance of 1. An elemental effect of 0.01 is kept and one of 0.009 is dropped.
TEST_F(WeaponBehaviorTest, TheDamageOfOneAttack) {
  struct Case {
    const char* name;
    std::vector<std::pair<StatType, float>> stats;
    float draw;
    float damage;
    std::vector<std::pair<DamageEffectType, float>> effects;
  } cases[] = {
      {"all effects in order",
       {{StatType::AttackDamage, 12}, {StatType::CriticalChance, 1}, {StatType::CriticalDamage, 0},
        {StatType::FireAttackEffect, 0.009f}, {StatType::FrostAttackEffect, 0.01f}, {StatType::PoisonAttackEffect, 3}},
       0.5f, 12, {{DamageEffectType::Critical, 1}, {DamageEffectType::Frost, 0.01f}, {DamageEffectType::Poison, 3}}},
      {"no attack damage", {{StatType::CriticalChance, 0}}, 0.0f, 0, {}},
      {"half again on a crit", {{StatType::AttackDamage, 4}, {StatType::CriticalChance, 0.5f}, {StatType::CriticalDamage, 0.5f}},
       0.25f, 4, {{DamageEffectType::Critical, 1.5f}}},
      {"a chance of 1 misses only a draw of 1", {{StatType::CriticalChance, 1}}, 1.0f, 0, {}},
      {"a negative critical damage still multiplies by 1", {{StatType::CriticalChance, 1}, {StatType::CriticalDamage, -3}}, 0.0f, 0,
       {{DamageEffectType::Critical, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto stats = StatsConfig::Create<StatsConfig>("stats");
    for (auto [type, value] : c.stats) {
      auto stat = std::make_shared<Stat>(type, value);
      // The wide range lets the -3 of the last case through the stat unclamped, so that the floor
      // being tested is the generator's: a critical damage below 0 counts as 0, and the multiplier
      // stays 1.
      stat->minMaxValue = {-10, 100};
      stats->AddStat(stat);
    }
    // Fixes the draw that the critical roll will use. The scripts are cleared again right after
    // Generate, so nothing scripted reaches the next case.
    engine::Random::ScriptFloats({c.draw});
    GameObject* who = GameObject::Create("Who");
    auto data = DamageDataGenerator(stats.get()).Generate(Core::Characters::Interactions::InteractionData(who->transform(), nullptr));
    engine::Random::ClearScripts();
    EXPECT_EQ(data->damageValue, c.damage);
    EXPECT_EQ(data->GetInteractor(), who->transform());
    EXPECT_EQ(data->GetDamagePoint(), nullptr);
    // This has to stop the test when it fails, since the loop below indexes the generated list by
    // the expected list's size. The comparison is by position, so the order of the effects is part
    // of what is fixed here.
    ASSERT_EQ(data->damageEffects.size(), c.effects.size());
    for (size_t i = 0; i < c.effects.size(); ++i) {
      EXPECT_EQ(data->damageEffects[i].type, c.effects[i].first) << i;
      EXPECT_FLOAT_EQ(data->damageEffects[i].value, c.effects[i].second) << i;
    }
  }
}

// Each case destroys the actor at a different point, then lets the world run on and looks for
// traces of work that should have ended with it. The graph of states differs by case, so that the
// actor reaches the wanted moment by its own behaviours.
TEST_F(WeaponBehaviorTest, AnActorDestroyedMidwayLeavesNothingRunning) {
  enum class When { BeforeRelease, OnAttack, DuringReload, DuringEquip };
  struct Case {
    const char* name;
    When when;
  } cases[] = {{"after the attack started", When::BeforeRelease},
               {"in the frame of the shot", When::OnAttack},
               {"during a reload", When::DuringReload},
               {"during the equip hold", When::DuringEquip}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The trace belongs to the fixture and would otherwise carry the previous case's events into
    // the checks below.
    trace.clear();
    StateData* start = nullptr;
    std::vector<StateData*> all;
    if (c.when == When::DuringReload) {
      start = State("Reload", {Asset<WeaponReloadBehavior>("reload")});
      auto* done = State("Done");
      Link(start, done, {Asset<Core::Characters::Conditions::WaitWeaponReloadCondition>("reloaded")});
      all = {start, done};
    } else if (c.when == When::DuringEquip) {
      auto* equip = Asset<EquipWeaponBehavior>("equip");
      equip->hasTransitionTime = true;
      start = State("Equip", {equip});
      auto* done = State("Done");
      Link(start, done);
      all = {start, done};
    } else {
      start = State("Idle");
      auto* attack = State("Attack", {Asset<RangeNonTargetAutoAttackBehavior>("attack")});
      Link(start, attack, {Asset<Core::Characters::Conditions::WeaponCanAttackCondition>("can")});
      Link(attack, start);
      all = {start, attack};
    }
    TestActor* a = MakeActor(start, all);
    a->Begin();
    auto* weapon = dynamic_cast<RangeWeapon*>(a->holder->GetWeapon());
    TraceWeapon(weapon);
    // Kept as a reference because the actor goes away during the case: it reads as null from then
    // on, which makes a second kill harmless and gives the check at the end something to ask.
    engine::Ref<GameObject> actorObject(a->gameObject());
    auto kill = [&] {
      if (actorObject.Get()) engine::Destroy(actorObject.Get());
    };
    // These subscriptions end with the pass of the loop, together with the `kill` they refer to.
    engine::SubscriptionSet local;
    switch (c.when) {
      case When::BeforeRelease:
        // The kill comes from inside the weapon's own event, so the actor is destroyed while the
        // code that raised the event is still running and has to return through it.
        local += weapon->OnAttackStart.Subscribe([&](Core::Weapons::Weapon&) { kill(); });
        break;
      case When::OnAttack:
        local += weapon->OnAttack.Subscribe([&](Core::Weapons::Weapon&) { kill(); });
        break;
      case When::DuringReload:
      case When::DuringEquip:
        // For the equip case, 0.375 s lies inside the hold of 0.625 s that the test above
        // measures, so the actor is still waiting when it is destroyed.
        world.RunSeconds(0.375);
        kill();
        break;
    }
    // Gives a timer or clip event that outlived the actor the time to fire and show up in the
    // trace.
    world.RunSeconds(3.0);
    EXPECT_EQ(actorObject.Get(), nullptr);
    EXPECT_EQ(Flying(), 0u);
    // Only these two cases go through an attack, so only they must have left something in the
    // trace. The other two may leave it empty.
    if (c.when == When::BeforeRelease || c.when == When::OnAttack) {
      ASSERT_FALSE(trace.empty());  // the attack was under way
      EXPECT_EQ(trace[0].rfind("start", 0), 0u);
    }
    for (const auto& t : trace) {
      // Searching backwards from position 0 can match only at the very start, so this is a test
      // for a prefix: no entry may begin with "reloaded", nor with "end" below.
      EXPECT_EQ(t.rfind("reloaded", 0), std::string::npos) << t;
      EXPECT_EQ(t.rfind("end", 0), std::string::npos) << t;
    }
    // The pool is shared by the cases, so it is emptied before the next one builds its actor.
    pool::ObjectPool::Clear();
  }
}

TEST_F(WeaponBehaviorTest, TheAttackListensFromTheSetUpAndActsOnlyWhileItsStateIsCurrent) {
  // The attack's clip events are listened to from the machine's set-up, so that the first
  // attack makes no subscriptions in the middle of play; outside the attack state they do
  // nothing, and entering the state again does not listen twice.
  auto* idle = State("Idle");
  auto* attack = State("Attack", {Asset<RangeNonTargetAutoAttackBehavior>("attack")});
  Link(idle, attack, {Asset<Core::Characters::Conditions::WeaponCanAttackCondition>("can")});
  Link(attack, idle);
  TestActor* a = MakeActor(idle, {idle, attack}, 0.5f);
  a->Begin();
  auto* weapon = dynamic_cast<RangeWeapon*>(a->holder->GetWeapon());
  ASSERT_NE(weapon, nullptr);
  Core::Animations::ICombatAnimationEventsReader* reader = a->events.Get();
  // Counted while the actor has not attacked yet: one listener on each of the three events,
  // already there before the attack state has done anything.
  EXPECT_EQ(reader->OnAttackStarted().SubscriberCount(), 1u);
  EXPECT_EQ(reader->OnAttackReleased().SubscriberCount(), 1u);
  EXPECT_EQ(reader->OnAttackEnded().SubscriberCount(), 1u);
  TraceWeapon(weapon);
  // Clip events while the actor idles: no weapon hears them.
  ASSERT_EQ(Current(a), "Idle");
  // Raised by hand in the order of a real attack. The behaviour is subscribed and does receive
  // them, so the empty trace shows that it checks whether its state is current before it passes
  // them to the weapon.
  reader->OnAttackStarted().Invoke();
  reader->OnAttackReleased().Invoke();
  reader->OnAttackEnded().Invoke();
  EXPECT_TRUE(trace.empty());
  // Real attacks, one every two seconds: each is told once.
  world.RunSeconds(4.5);
  int starts = 0, attacks = 0, ends = 0;
  for (const std::string& t : trace) {
    // The comparison adds 1 for each entry that begins with the word. A behaviour subscribed twice
    // would show up here as more starts than attacks.
    starts += t.rfind("start", 0) == 0;
    attacks += t.rfind("attack", 0) == 0;
    ends += t.rfind("end", 0) == 0;
  }
  EXPECT_EQ(attacks, 2) << ::testing::PrintToString(trace);  // two seconds apart
  EXPECT_EQ(starts, attacks);
  EXPECT_GE(ends, attacks - 1);  // the last one may still be under way
  EXPECT_LE(ends, attacks);
  // The attack state has been entered more than once by now. Had each entry subscribed again, the
  // count would have grown with it.
  EXPECT_EQ(reader->OnAttackReleased().SubscriberCount(), 1u);
}

}  // namespace
}  // namespace actors_test

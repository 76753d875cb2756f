/*
 * Checks how a hit turns into lost health, from the rounding of one number to the order of events
 * in a death. A record carries a base damage and a list of effects: a multiplier is rounded into
 * the base at once, while a critical effect multiplies only when the damage is read. A damageable
 * part changes the record in place before its listeners see it, the handler cuts the result to a
 * whole number, and health announces the removal, the new value and then at most one death per
 * life. Each test gets its own world, but the captured log and the published effect table are
 * shared, so they are emptied before use.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "combat/interactions/AllDamageEffectsData.h"
#include "combat/interactions/CriticalAttackGenerator.h"
#include "combat/interactions/DamageData.h"
#include "combat/interactions/DamageHandler.h"
#include "combat/interactions/Damageable.h"
#include "combat/interactions/Health.h"
#include "combat/interactions/InteractionData.h"
#include "combat/interactions/MeshHolder.h"
#include "combat/stats/Stat.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace {

using Core::Characters::Combat::Damage::AllDamageEffectsData;
using Core::Characters::Interactions::InteractionData;
using Core::Characters::Interactions::Combat::CriticalAttackGenerator;
using Core::Characters::Interactions::Damageable::DamageData;
using Core::Characters::Interactions::Damageable::DamageEffect;
using Core::Characters::Interactions::Damageable::DamageEffectType;
using Core::Characters::Interactions::Damageable::DamageHandler;
using Core::Characters::Interactions::Damageable::Health;
using Core::Characters::Interactions::Damageable::IDamageData;
using Core::Characters::Interactions::Damageable::IHealthProvider;
using Core::Interactions::Damageable::Damageable;
using Core::Stats::Stat;
using Core::Stats::StatType;
using DET = DamageEffectType;

// Used only as an input. It compares unequal even to itself, so a case that feeds it in expects an
// ordinary number back.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class DamageTest : public ::testing::Test {
 protected:
  // The log is emptied for each test, so that a search for a message cannot find one left by an
  // earlier test.
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
  }
  engine::TestWorld world;
};

// The product is taken in float and a half goes to the even neighbour: 5 x 0.5 = 2.5 gives 2, but
// 7 x 0.5 = 3.5 gives 4. On the plateau, repeated steps of 0.8 run 8, 6, 5, 4, 3, 2 and then stay,
// because 2 x 0.8 = 1.6 rounds back to 2. Infinity times 0 is not a number and so becomes 0.
TEST_F(DamageTest, RescalingRoundsHalvesToEvenInSinglePrecision) {
  struct Case {
    float damage, multiplier, expected;
  };
  const std::vector<Case> cases = {
      {5, 0.5f, 2},       {7, 0.5f, 4},     {13, 0.8f, 10},     {1, 0.5f, 0},
      {10.5f, 1, 10},     {11.5f, 1, 12},   {2.5f, 1, 2},       {-2.5f, 1, -2},
      {3, 1.5f, 4},       {10, 0.8f, 8},    {8, 0.8f, 6},       {6, 0.8f, 5},
      {5, 0.8f, 4},       {4, 0.8f, 3},     {3, 0.8f, 2},       {2, 0.8f, 2},  // the piercing plateau
      {0.1f, 5, 0},       {0.3f, 5, 2},  // 0.3f * 5 is 1.5000000 in single precision: ties to even
      // Beyond the 32-bit range the damage clamps; not a number counts as 0.
      {3e9f, 1, 2147483648.0f}, {-3e9f, 1, -2147483648.0f}, {kInf, 1, 2147483648.0f},
      {kNaN, 1, 0},       {1, kNaN, 0},     {kInf, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << " x " << c.multiplier);
    DamageData record(nullptr, c.damage);
    // The multiplier is not stored: it overwrites damageValue with the rounded product, so a
    // second call would scale the already rounded result.
    record.SetDamageMultiplier(c.multiplier);
    EXPECT_EQ(record.damageValue, c.expected);
  }
}

TEST_F(DamageTest, CriticalValueSwitchAndCopies) {
  DamageData crit(nullptr, 10);
  crit.damageEffects.push_back(DamageEffect(DET::Critical, 1.5f));
  EXPECT_TRUE(crit.IsCriticalDamage());
  EXPECT_EQ(crit.GetDamageValue(), 15);
  DamageData odd(nullptr, 7);
  odd.damageEffects.push_back(DamageEffect(DET::Critical, 1.5f));
  EXPECT_EQ(odd.GetDamageValue(), 10.5f);  // not rounded

  DamageData twice(nullptr, 10);
  twice.damageEffects = {DamageEffect(DET::Fire, 2), DamageEffect(DET::Critical, 1.5f), DamageEffect(DET::Critical, 2)};
  EXPECT_EQ(twice.GetDamageValue(), 15);  // the first Critical counts
  // Takes out one Critical entry, the first. The second then counts, so the damage goes from 10 x
  // 1.5 = 15 to 10 x 2 = 20, and Fire keeps its place in the list.
  twice.DisableCriticalDamage();
  EXPECT_TRUE(twice.IsCriticalDamage());  // only the first was removed
  EXPECT_EQ(twice.GetDamageValue(), 20);
  ASSERT_EQ(twice.damageEffects.size(), 2u);
  EXPECT_EQ(twice.damageEffects[0].type, DET::Fire);
  EXPECT_EQ(twice.GetDamageEffect(DET::Fire)->value, 2);
  EXPECT_EQ(twice.GetDamageEffect(DET::Poison), nullptr);

  // The copy has an effect list and a damage of its own. Without its critical effect and with half
  // the damage it reads 5, while the source must still read 15.
  DamageData copy(crit);
  copy.DisableCriticalDamage();
  copy.SetDamageMultiplier(0.5f);
  EXPECT_TRUE(crit.IsCriticalDamage());  // the source keeps its effects and damage
  EXPECT_EQ(crit.GetDamageValue(), 15);
  EXPECT_FALSE(copy.IsCriticalDamage());
  EXPECT_EQ(copy.GetDamageValue(), 5);
}

TEST_F(DamageTest, RecordsReferToTheirTransformsUntilTheyAreDestroyed) {
  auto* shooter = engine::GameObject::Create("Shooter");
  auto* point = engine::GameObject::Create("Point");
  DamageData record(shooter->transform(), 3);
  EXPECT_EQ(record.GetDamagePoint(), nullptr);
  record.AddDamagePoint(point->transform());
  InteractionData interaction(shooter->transform(), point->transform());
  EXPECT_EQ(record.GetInteractor(), shooter->transform());
  EXPECT_EQ(interaction.GetTarget(), point->transform());
  // Both records lose the point at once, without a step of the world, so code that holds a record
  // has to expect null from it at any later read.
  engine::Destroy(point);
  EXPECT_EQ(record.GetDamagePoint(), nullptr);
  EXPECT_EQ(interaction.GetTarget(), nullptr);
  EXPECT_EQ(InteractionData().GetInteractor(), nullptr);
}

// The part's multiplier is rounded into the base first and the critical effect applies after that:
// 5 x 2 = 10, then x 2 = 20. A multiplier of 1 is not skipped, so 10.5 still becomes 10. Switching
// criticals off on the part removes the effect from the record, so a listener sees neither the
// damage nor the flag.
TEST_F(DamageTest, DamageablePartChangesTheRecordBeforeListenersSeeIt) {
  struct Case {
    const char* name;
    float multiplier;
    bool critEnabled;
    float base;
    float critValue;  // 0: no critical effect
    float seenDamage;
    bool seenCritical;
  };
  const std::vector<Case> cases = {
      {"part x1.5 on 7: 10.5 rounds to 10", 1.5f, true, 7, 0, 10, false},
      {"part x1 rounds a fractional damage", 1, true, 10.5f, 0, 10, false},
      {"critical counts", 1, true, 10, 1.5f, 15, true},
      {"critical switched off on the part", 1, false, 10, 1.5f, 10, false},
      {"multiplier and critical", 2, true, 5, 2, 20, true},
  };
  auto* unit = engine::GameObject::Create("Unit");
  auto* part = unit->AddComponent<Damageable>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One part serves all the cases and keeps its settings, so both are set on each pass.
    part->SetDamageMultiplier(c.multiplier);
    part->SetCriticalDamageEnable(c.critEnabled);
    DamageData record(nullptr, c.base);
    if (c.critValue > 0) record.damageEffects.push_back(DamageEffect(DET::Critical, c.critValue));
    std::vector<std::string> seen;
    // The subscription lives for one pass. It has to end there, because it refers to that pass's
    // record and list.
    auto sub = part->OnHit.Subscribe([&](Damageable& p, IDamageData& d) {
      EXPECT_EQ(&p, part);
      EXPECT_EQ(&d, &record);  // the record itself, changed in place
      seen.push_back(std::to_string(d.GetDamageValue()) + (d.IsCriticalDamage() ? " crit" : ""));
    });
    part->HandleDamage(record);
    EXPECT_EQ(seen, std::vector<std::string>{std::to_string(c.seenDamage) + (c.seenCritical ? " crit" : "")});
  }

  // Another kind of hit record is refused.
  struct OtherRecord : IDamageData {
    engine::Transform* GetInteractor() const override { return nullptr; }
    float GetDamageValue() const override { return 1; }
    const std::vector<DamageEffect>& GetDamageEffects() const override { return effects; }
    bool IsCriticalDamage() const override { return false; }
    engine::Transform* GetDamagePoint() const override { return nullptr; }
    std::vector<DamageEffect> effects;
  } other;
  int hits = 0;
  auto sub = part->OnHit.Subscribe([&](Damageable&, IDamageData&) { ++hits; });
  // The record is dropped before the event, with an error in the log, even though it fills the
  // whole interface: the part works on DamageData itself.
  part->HandleDamage(other);
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "not a DamageData"));
}

TEST_F(DamageTest, CriticalRollAndWholeDamage) {
  Stat chance(StatType::CriticalChance, 0.5f);
  struct Case {
    Stat* stat;
    float draw;
    bool crit;
  };
  Stat always(StatType::CriticalChance, 1);
  Stat never(StatType::CriticalChance, 0);
  for (const Case& c : {Case{&chance, 0.49f, true}, Case{&chance, 0.5f, false}, Case{&always, 0.999f, true},
                        Case{&always, 1, false}, Case{&never, 0, false}, Case{nullptr, 0, false}}) {
    engine::Random::ScriptFloats({c.draw});
    EXPECT_EQ(CriticalAttackGenerator::Generate(c.stat), c.crit);
    // A missing stat uses up a draw too, so whether an attacker has the stat does not shift the
    // random numbers that follow.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);  // one draw per roll, also without a stat
  }

  auto* enemy = engine::GameObject::Create("Enemy");
  auto* handler = enemy->AddComponent<DamageHandler>();
  struct Whole {
    float damage, critical;
    int expected;
  };
  // The critical effect is applied first and the fraction is cut after it, towards zero: 7 x 1.5 =
  // 10.5 gives 10, and -3.7 gives -3, where rounding down would give -4. In the last case the
  // product overflows to infinity and ends at the largest integer, as 3e9 does.
  for (const Whole& w : {Whole{10.9f, 0, 10}, Whole{7, 1.5f, 10}, Whole{-3.7f, 0, -3}, Whole{3e9f, 0, 2147483647},
                         Whole{kNaN, 0, 0}, Whole{1e30f, 1e30f, 2147483647}}) {
    DamageData record(nullptr, w.damage);
    if (w.critical > 0) record.damageEffects.push_back(DamageEffect(DET::Critical, w.critical));
    EXPECT_EQ(handler->GetDamageValue(record), w.expected) << w.damage;
  }
}

TEST_F(DamageTest, EffectCatalogueIsPublishedWhenTheServiceIsCreated) {
  // The table is static and outlives a catalogue, so entries published earlier would break the
  // check that it is empty before the service is created.
  AllDamageEffectsData::DataByType.clear();
  auto catalogue = engine::DataAsset::Create<AllDamageEffectsData>("AllDamageEffectsData");
  engine::Json::Overlay(R"({"data": [
      {"type": 0, "icon": "", "textColor": {"r": 1, "g": 1, "b": 1, "a": 1}},
      {"type": 1, "icon": "icons/crit", "textColor": {"r": 1, "g": 0, "b": 0, "a": 1}},
      {"type": 5, "icon": "icons/fire", "textColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
      {"type": 1, "icon": "icons/other", "textColor": {"r": 0, "g": 0, "b": 0, "a": 1}}]})",
                        *catalogue);
  EXPECT_EQ(AllDamageEffectsData::GetData(DET::Critical), nullptr);  // empty until created
  // Loading the data only fills the asset; this call moves it into the table. When a type is
  // listed twice the first entry stays and the second is reported.
  catalogue->OnServiceCreated();
  const AllDamageEffectsData::DamageEffectData* entry = nullptr;
  ASSERT_TRUE(AllDamageEffectsData::TryGetData(DET::Critical, entry));
  EXPECT_EQ(entry->icon.name, "icons/crit");  // the first of the two
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "lists the type 1 twice"));
  EXPECT_FALSE(AllDamageEffectsData::GetData(DET::None)->icon);
  EXPECT_FALSE(AllDamageEffectsData::TryGetData(DET::Poison, entry));
  // A failed lookup resets the pointer, which until here still pointed to the Critical entry found
  // above.
  EXPECT_EQ(entry, nullptr);
  catalogue->OnServiceDestroyed();
  // The asset is deleted before the last lookup, so the table has to hold the entries itself and
  // not point into the asset.
  catalogue.reset();
  EXPECT_EQ(AllDamageEffectsData::GetData(DET::Fire)->textColor, engine::Color(1, 0.5f, 0, 1));  // stays
}

TEST_F(DamageTest, MeshHolderListsItsLiveRenderers) {
  auto* body = engine::GameObject::Create("Body");
  auto* holder = body->AddComponent<Core::Characters::Meshes::MeshHolder>();
  auto* head = engine::GameObject::Create("Head", body->transform())->AddComponent<engine::MeshRenderer>();
  auto* tail = engine::GameObject::Create("Tail", body->transform())->AddComponent<engine::MeshRenderer>();
  holder->AddMeshes({head, tail});
  EXPECT_EQ(holder->GetAllMeshes(), (std::vector<engine::Renderer*>{head, tail}));
  // The holder is not told about the destruction: it has to leave the dead renderer out when the
  // list is asked for, and keep the order of the rest.
  engine::Destroy(head->gameObject());
  EXPECT_EQ(holder->GetAllMeshes(), std::vector<engine::Renderer*>{tail});
}

// ---- Health ----

class HealthTest : public DamageTest {
 protected:
  // Records each event as a line of text in one shared trace, so that a test can compare the order
  // across different events. The "added" and "removed" lines carry the amount asked for, the
  // "changed" lines the resulting value.
  void SetUp() override {
    DamageTest::SetUp();
    health = engine::GameObject::Create("Unit")->AddComponent<Health>();
    auto f = [](float v) { return engine::ToStringF(v, 1); };
    subs += health->OnValueAdded().Subscribe([this, f](IHealthProvider& p, float v) {
      EXPECT_EQ(&p, health);
      trace.push_back("added " + f(v));
    });
    subs += health->OnValueRemoved().Subscribe([this, f](IHealthProvider&, float v) { trace.push_back("removed " + f(v)); });
    subs += health->OnValueChanged().Subscribe([this, f](IHealthProvider&, float v) { trace.push_back("changed " + f(v)); });
    subs += health->OnDeathValue.Subscribe([this](IHealthProvider& p) {
      EXPECT_EQ(&p, health);
      trace.push_back("death");
    });
  }
  // The stat is a local that is gone when this returns, so the tests depend on Health taking what
  // it needs during Initialize.
  void Init(float statValue) {
    Stat stat(StatType::Health, statValue);
    health->Initialize(&stat);
  }
  // Hands over the trace and leaves it empty, so that each check sees just the events since the
  // one before.
  std::vector<std::string> Take() { return std::exchange(trace, {}); }

  Health* health = nullptr;
  engine::SubscriptionSet subs;
  std::vector<std::string> trace;
};

TEST_F(HealthTest, EventOrderAndOneDeath) {
  Init(10.9f);
  // The maximum keeps its fraction while the starting value is cut to a whole number, so this unit
  // starts at 10 below a maximum of 10.9 and can later be healed above its start.
  EXPECT_EQ(health->MaxValue(), 10.9f);
  EXPECT_EQ(health->Value(), 10);  // truncated
  EXPECT_TRUE(Take().empty());     // no event from Initialize

  health->Remove(15);
  // The event carries the 15 that was asked for, not the 10 that were there to lose.
  EXPECT_EQ(Take(), (std::vector<std::string>{"removed 15.0", "changed 0.0", "death"}));
  EXPECT_TRUE(health->IsDeadlyValue());
  EXPECT_TRUE(health->IsDead());
  health->Remove(1);
  health->Remove(-5);  // a dead health is not healed by a negative hit either
  EXPECT_TRUE(Take().empty());

  health->Add(5);  // a revive: only the two value events
  EXPECT_EQ(Take(), (std::vector<std::string>{"added 5.0", "changed 5.0"}));
  EXPECT_FALSE(health->IsDead());
  health->Add(100);
  EXPECT_EQ(health->Value(), 10.9f);  // clamped to the maximum
  // The sum of 13.9 is held at the maximum, and both value events are still raised although the
  // value does not move.
  health->Remove(-3);                 // heals, no death
  EXPECT_EQ(Take(), (std::vector<std::string>{"added 100.0", "changed 10.9", "removed -3.0", "changed 10.9"}));
  health->Remove(10.9f);  // the next life ends with its own single death
  EXPECT_EQ(Take(), (std::vector<std::string>{"removed 10.9", "changed 0.0", "death"}));
}

// Death is a state of its own, raised by Remove and not by the value reaching 0. Health at 0 that
// has not died must therefore still die at the next hit, and only once.
TEST_F(HealthTest, ZeroReachedWithoutADeathStillLetsTheNextHitKill) {
  struct Case {
    const char* name;
    void (*toZero)(Health&);
  };
  const std::vector<Case> cases = {
      {"SetValue(0)", [](Health& h) { h.SetValue(0); }},
      {"negative Add", [](Health& h) { h.Add(-50); }},
      {"SetValue(not a number)", [](Health& h) { h.SetValue(kNaN); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also brings the unit back to life: the pass before left it dead, and a dead unit would
    // ignore the Remove below.
    Init(10);
    c.toZero(*health);
    EXPECT_EQ(health->Value(), 0);
    EXPECT_FALSE(health->IsDead());
    // Throws away the events of getting to 0, so the next check starts from an empty trace.
    Take();
    health->Remove(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"removed 1.0", "changed 0.0", "death"}));
    health->Remove(1);
    EXPECT_TRUE(Take().empty());
  }
  // A health stat below 1 starts at 0: the first hit kills.
  Init(0.5f);
  EXPECT_EQ(health->Value(), 0);
  health->Remove(0.1f);
  EXPECT_EQ(Take().back(), "death");
}

TEST_F(HealthTest, ClampingAndOddAmounts) {
  Init(10);
  health->SetMaxValue(4);  // the value is neither clamped nor announced
  EXPECT_EQ(health->Value(), 10);
  EXPECT_TRUE(Take().empty());
  // The result is 10 - 1 = 9, held at the new maximum of 4, so a hit of 1 here costs 6.
  health->Remove(1);  // the next clamping operation brings it under the new maximum
  EXPECT_EQ(health->Value(), 4);
  health->SetMaxValue(10);
  health->SetValue(12);
  EXPECT_EQ(health->Value(), 10);
  health->SetValue(-1);
  EXPECT_EQ(health->Value(), 0);
  health->SetValue(6);
  health->Remove(kNaN);  // counts as 0
  health->Add(kNaN);
  EXPECT_EQ(health->Value(), 6);
  health->Add(kInf);
  EXPECT_EQ(health->Value(), 10);
  Take();
  health->Remove(kInf);
  EXPECT_EQ(Take(), (std::vector<std::string>{"removed Infinity", "changed 0.0", "death"}));

  Stat huge(StatType::Health, 3e9f);
  // Widened so that the stat lets 3e9 through and the limit reached is the one in Health.
  huge.minMaxValue = {0, 1e10f};
  health->Initialize(&huge);  // a value beyond the 32-bit range is clamped, not undefined
  // The largest 32-bit integer has no exact float, so this literal and the value both stand for
  // 2147483648.
  EXPECT_EQ(health->Value(), 2147483647.0f);
  EXPECT_FALSE(health->IsDead());

  const float before = health->Value();
  // A missing stat is reported and changes nothing, so the unit keeps the health it had.
  health->Initialize(nullptr);
  EXPECT_EQ(health->Value(), before);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "without a health stat"));
}

TEST_F(HealthTest, ListenersThatHitAgainDoNotRaiseASecondDeath) {
  Init(10);
  int deaths = 0;
  bool again = true;
  auto reenter = health->OnValueChanged().Subscribe([&](IHealthProvider& p, float v) {
    if (v <= 0 && again) {
      // Cleared before the nested hit, because that hit announces 0 again before any death is
      // raised and would bring the listener straight back here.
      again = false;
      p.Remove(5);  // from inside the killing hit's own events
    }
  });
  auto count = health->OnDeathValue.Subscribe([&](IHealthProvider& p) {
    ++deaths;
    // The unit must already count as dead when this event is raised. Otherwise this hit would add
    // events after "death" to the trace, or a second death.
    p.Remove(1);  // ignored: dead
  });
  health->Remove(20);
  EXPECT_EQ(deaths, 1);
  // The nested hit runs to its end inside the outer one, so its events stand between the outer
  // "changed" and the single death. The outer call, on its way back, must not raise another.
  EXPECT_EQ(Take(), (std::vector<std::string>{"removed 20.0", "changed 0.0", "removed 5.0", "changed 0.0", "death"}));
}

}  // namespace

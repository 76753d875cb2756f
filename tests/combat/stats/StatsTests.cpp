/*
 * Checks how a stat turns a base value and a list of modifiers into one number, and how a
 * container holds one stat per type. A calculation starts from the base, adds the flat values,
 * applies the multipliers, then the global multipliers, and clamps to the stat's range. The stat
 * keeps the last result as a stored total; an evaluation that moves this total far enough raises
 * the change event, so the order of reads and edits within a test matters. The container tests
 * build on this with merging, lookup, copying and JSON, and check which stats are shared and which
 * are private.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/stats/Stat.h"
#include "combat/stats/StatCalculator.h"
#include "combat/stats/StatModifier.h"
#include "combat/stats/StatsConfig.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"

namespace {

using Core::Stats::Stat;
using Core::Stats::StatCalculator;
using Core::Stats::StatsConfig;
using Core::Stats::StatType;
using Core::Stats::Modifiers::StatModifier;
using Core::Stats::Modifiers::StatModifierType;
using MT = StatModifierType;

// A power of two, which float holds exactly, so the clamp row can be compared with EXPECT_EQ.
constexpr float kMax = 2147483648.0f;

// Leaves the source empty and the type at AttackDamage unless told otherwise. Container tests on
// another type must pass `stat`, because the container picks the target stat by the modifier's own
// type.
StatModifier Mod(MT type, float value, std::string source = {},
                 StatType stat = StatType::AttackDamage) {
  return StatModifier(stat, value, type, std::move(source));
}

class StatsTest : public ::testing::Test {
 protected:
  // Clearing the captured log matters to AddStatRefusesADuplicateType, which compares the whole
  // list of errors with a single entry.
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
  }
  /// Records every change event of the stat as its value.
  void Listen(Stat& stat) {
    // The handler keeps the address of `stat`, so a listened stat must stay where it is while the
    // subscription lives. Checking the sender shows that the event comes from that very object and
    // not from a copy.
    subs += stat.OnValueChange.Subscribe([this, &stat](Stat& s, float v) {
      EXPECT_EQ(&s, &stat);
      events.push_back(v);
    });
  }
  // Holds the subscriptions for the whole test. A test that listens inside a loop has to call
  // Reset itself before the next stat takes over.
  engine::SubscriptionSet subs;
  // Shared by all stats passed to Listen, in the order the events arrive, so a test with two
  // listened stats sees both in one list.
  std::vector<float> events;
};

struct CalculationCase {
  const char* name;
  float base;
  std::vector<StatModifier> modifiers;
  engine::Vector2 range;
  float expected;
};

// Each row runs twice, through the calculator directly and through a Stat filled one modifier at a
// time, and both must give the same number.
TEST_F(StatsTest, CalculationTable) {
  const engine::Vector2 def = Stat::DefaultMinMaxValue;
  // The first row works out as 10 + 5 = 15, times 1.2 = 18, times 2 = 36. The row with the list
  // reversed must also give 36; applying the entries as listed would give 10 * 2 * 1.2 + 5 = 29.
  // In the clamp row 2^31 * 2 = 2^32 is held to 2^31. The last row computes its expected value in
  // float in the same order of steps, so that the rounding agrees.
  const std::vector<CalculationCase> cases = {
      {"flat, multiplier, global", 10, {Mod(MT::Flat, 5), Mod(MT::Multiplier, 1.2f), Mod(MT::GlobalMultiplier, 2)}, def, 36},
      {"a None modifier takes no part", 10,
       {Mod(MT::Flat, 5), Mod(MT::None, 100), Mod(MT::Multiplier, 1.2f), Mod(MT::GlobalMultiplier, 2)}, def, 36},
      {"passes by kind, not list order", 10,
       {Mod(MT::GlobalMultiplier, 2), Mod(MT::Multiplier, 1.2f), Mod(MT::Flat, 5)}, def, 36},
      {"several multipliers one after another", 10, {Mod(MT::Multiplier, 1.5f), Mod(MT::Multiplier, 2)}, def, 30},
      {"a multiplier of 0 zeroes", 10, {Mod(MT::Flat, 3), Mod(MT::Multiplier, 0)}, def, 0},
      {"negative result clamps to 0", 10, {Mod(MT::Flat, -20)}, def, 0},
      {"above 2^31 clamps to 2^31", kMax, {Mod(MT::Multiplier, 2)}, def, kMax},
      {"the stat type of a modifier is not looked at", 1,
       {StatModifier(StatType::Health, 4, MT::Flat, "")}, def, 5},
      {"own range: above max", 10, {}, {1, 5}, 5},
      {"own range: below min", 0, {}, {1, 5}, 1},
      {"own range: negative min allows negatives", 0, {Mod(MT::Flat, -3)}, {-10, 10}, -3},
      {"single precision", 0.1f, {Mod(MT::Flat, 0.2f), Mod(MT::Multiplier, 3)}, def, (0.1f + 0.2f) * 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StatCalculator::CalculateModifiedStat(c.base, c.range, c.modifiers), c.expected);
    Stat stat(StatType::AttackDamage, c.base);
    // Set before the modifiers go in, so evaluations made by AddModifier already use the row's
    // range.
    stat.minMaxValue = c.range;
    for (const auto& m : c.modifiers) stat.AddModifier(m);
    EXPECT_EQ(stat.Value(), c.expected);
  }
}

// A stat made on demand starts from base 0, so Flat 7 gives 7 while either kind of multiplier
// gives 0 * 3 = 0. The modifier is stored all the same and the type counts as present from then
// on.
TEST_F(StatsTest, ContainerAddsABaseZeroStatForAModifierOfAMissingType) {
  struct Case {
    MT type;
    float value;
    float expected;
  };
  for (const Case& c : {Case{MT::Flat, 7, 7}, Case{MT::Multiplier, 3, 0}, Case{MT::GlobalMultiplier, 3, 0}}) {
    // A new container per case, since the first AddModifier creates the stat and the HasStat check
    // before it would fail on a reused one.
    auto config = engine::DataAsset::Create<StatsConfig>("Stats");
    EXPECT_FALSE(config->HasStat(StatType::ProjectileSpeed));
    config->AddModifier(StatModifier(StatType::ProjectileSpeed, c.value, c.type, ""));
    ASSERT_TRUE(config->HasStat(StatType::ProjectileSpeed));
    EXPECT_EQ(config->GetStat(StatType::ProjectileSpeed)->BaseValue(), 0);
    EXPECT_EQ(config->GetStat(StatType::ProjectileSpeed)->Value(), c.expected);
  }
  auto config = engine::DataAsset::Create<StatsConfig>("Stats");
  // The cast gives the null a type, which selects the overload taking a pointer.
  config->AddModifier(static_cast<const StatModifier*>(nullptr));  // none: nothing
  EXPECT_TRUE(config->GetAllStats().empty());
}

// The stored total is updated on each evaluation, even when the step is too small to raise the
// event. It goes 0.005, 0.010, 0.015 without a sound; comparing with the last reported value
// instead would have fired on the third step, 0.015 away from 0.
TEST_F(StatsTest, ChangeEventComparesWithTheStoredTotalAndFiresInsideAddModifier) {
  Stat stat(StatType::AttackDamage, 0);
  Listen(stat);
  for (int i = 0; i < 3; ++i) stat.AddModifier(Mod(MT::Flat, 0.005f));
  EXPECT_TRUE(events.empty());  // each step moved the stored total by 0.005 only
  // TotalValue returns the stored number without evaluating, so this shows what AddModifier itself
  // left behind.
  EXPECT_NEAR(stat.TotalValue(), 0.015f, 1e-6f);
  stat.AddModifier(Mod(MT::Flat, 1));
  ASSERT_EQ(events.size(), 1u);  // raised from inside AddModifier
  EXPECT_NEAR(events[0], 1.015f, 1e-6f);
  EXPECT_EQ(stat.Value(), events[0]);
  EXPECT_EQ(events.size(), 1u);  // a read that changes nothing raises nothing
}

// The stored total starts at 0 whatever the base is, so the first evaluation counts as a change
// from 0 to 5. TotalValue has to be checked before Value, which overwrites it.
TEST_F(StatsTest, FirstReadOfANewOrCopiedStatReportsItsValue) {
  Stat stat(StatType::Health, 5);
  Listen(stat);
  EXPECT_EQ(stat.TotalValue(), 0);
  EXPECT_EQ(stat.Value(), 5);
  EXPECT_EQ(events, std::vector<float>{5});

  // Evaluates at once and reports 5 + 2 = 7, the second entry in the list checked below.
  stat.AddModifier(Mod(MT::Flat, 2));
  Stat copy(stat);  // total 0 again, listeners not copied
  EXPECT_EQ(copy.TotalValue(), 0);
  EXPECT_EQ(copy.OnValueChange.SubscriberCount(), 0u);
  ASSERT_EQ(copy.Modifiers().size(), 1u);
  // Moves the copy's total from 0 to 7, yet adds nothing to `events`, as the copy has no
  // listeners.
  EXPECT_EQ(copy.Value(), 7);
  copy.AddModifier(Mod(MT::Flat, 10));
  EXPECT_EQ(stat.Value(), 7);  // the copy's list is its own
  EXPECT_EQ(events, (std::vector<float>{5, 7}));

  // The step from 0 to 0.01 equals the threshold, and the event needs more than that. The count
  // stays at the two events of the first stat.
  Stat small(StatType::Health, 0.01f);
  Listen(small);
  small.Value();
  EXPECT_EQ(events.size(), 2u);  // 0.01 is not beyond the threshold
}

// Equality covers stat type, modifier type, source with its letter case, and the value within a
// tolerance: 5.00005 is 0.00005 away from 5 and matches, 5.0002 is 0.0002 away and does not.
TEST_F(StatsTest, RemoveModifierByEquality) {
  struct Case {
    const char* name;
    StatModifier removed;
    bool removes;
  };
  const std::vector<Case> cases = {
      {"same values", Mod(MT::Flat, 5, "a"), true},
      {"value within 0.0001", Mod(MT::Flat, 5.00005f, "a"), true},
      {"value beyond 0.0001", Mod(MT::Flat, 5.0002f, "a"), false},
      {"no source against a source", Mod(MT::Flat, 5), false},
      {"other source", Mod(MT::Flat, 5, "A"), false},
      {"other modifier type", Mod(MT::Multiplier, 5, "a"), false},
      {"other stat type", StatModifier(StatType::Health, 5, MT::Flat, "a"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Stat stat(StatType::AttackDamage, 10);
    stat.AddModifier(Mod(MT::Flat, 5, "a"));
    // Attached after the modifier went in and the total became 15, so `events` holds just what the
    // removal causes: 10 on a match, nothing otherwise.
    Listen(stat);
    stat.RemoveModifier(c.removed);
    EXPECT_EQ(stat.Modifiers().size(), c.removes ? 0u : 1u);
    EXPECT_EQ(events, c.removes ? std::vector<float>{10} : std::vector<float>{});
    // Drops the listener while this row's stat still exists; the handler refers to it by address.
    subs.Reset();
  }
  EXPECT_TRUE(Mod(MT::Flat, 1) == Mod(MT::Flat, 1));  // two unnamed sources are equal
}

// The first and third entries are equal within the tolerance, so the call could match either. The
// one earlier in the list goes, and the rest keep their order.
TEST_F(StatsTest, RemoveModifierTakesOnlyTheFirstEqualOne) {
  Stat stat(StatType::AttackDamage, 0);
  stat.AddModifier(Mod(MT::Flat, 1, "x"));
  stat.AddModifier(Mod(MT::Flat, 2, "y"));
  stat.AddModifier(Mod(MT::Flat, 1.00001f, "x"));
  stat.RemoveModifier(Mod(MT::Flat, 1, "x"));
  ASSERT_EQ(stat.Modifiers().size(), 2u);
  EXPECT_EQ(stat.Modifiers()[0].value, 2);
  // An exact comparison on purpose: it tells the surviving 1.00001 from the removed 1.
  EXPECT_EQ(stat.Modifiers()[1].value, 1.00001f);
}

// The total starts at (10 + 5 + 1) * 2 = 32. Removing "weapon" takes out the flat 5 and the
// multiplier together and reports 10 + 1 = 11 once; evaluating after each removal would have
// reported (10 + 1) * 2 = 22 on the way.
TEST_F(StatsTest, RemoveBySourceEvaluatesOnceAndRemoveAllDoesNotEvaluate) {
  Stat stat(StatType::AttackDamage, 10);
  stat.AddModifier(Mod(MT::Flat, 5, "weapon"));
  stat.AddModifier(Mod(MT::Flat, 1));
  stat.AddModifier(Mod(MT::Multiplier, 2, "weapon"));
  Listen(stat);
  stat.RemoveAllModifiersWithSource("weapon");
  EXPECT_EQ(events, std::vector<float>{11});
  ASSERT_EQ(stat.Modifiers().size(), 1u);
  stat.RemoveAllModifiersWithSource("");  // the one without a source
  EXPECT_EQ(events, (std::vector<float>{11, 10}));
  EXPECT_TRUE(stat.Modifiers().empty());

  stat.AddModifier(Mod(MT::Flat, 4));
  EXPECT_EQ(events.back(), 14);
  stat.RemoveAllModifiers();
  EXPECT_EQ(events.size(), 3u);     // no event
  EXPECT_EQ(stat.TotalValue(), 14);  // stale until the next read
  // With the list already empty this still recalculates, so the stale 14 becomes 10 and the event
  // that RemoveAllModifiers left out is raised here.
  stat.RemoveAllModifiersWithSource("nothing matches");  // evaluates anyway
  EXPECT_EQ(events, (std::vector<float>{11, 10, 14, 10}));
}

TEST_F(StatsTest, MaxValueReached) {
  Stat stat(StatType::CriticalChance, 0.5f);
  EXPECT_FALSE(stat.IsMaxValueReached());
  stat.AddModifier(Mod(MT::Flat, 1e9f));
  EXPECT_FALSE(stat.IsMaxValueReached());  // default max 2^31
  // Assigning the range does not recalculate. The next call does, and brings 1e9 + 0.5 down to 1.
  stat.minMaxValue = {0, 1};
  EXPECT_TRUE(stat.IsMaxValueReached());  // evaluates: clamped to the max
  EXPECT_EQ(stat.TotalValue(), 1);
}

// For a type both containers have, the other stat's current value becomes one Flat modifier with
// the given source. For a type the target lacks, the stat object itself is taken over, so later
// changes show on both sides.
TEST_F(StatsTest, AddStatsMergesAsSnapshotModifiersAndSharesMissingStats) {
  auto own = engine::DataAsset::Create<StatsConfig>("Player");
  own->AddStat(std::make_shared<Stat>(StatType::AttackDamage, 10));
  auto weapon = engine::DataAsset::Create<StatsConfig>("Weapon");
  weapon->AddStat(std::make_shared<Stat>(StatType::AttackDamage, 5));
  weapon->AddStat(std::make_shared<Stat>(StatType::ReloadTime, 1.5f));

  own->AddStats(*weapon, "weapon");
  Stat* damage = own->GetStat(StatType::AttackDamage);
  EXPECT_EQ(damage->Value(), 15);
  ASSERT_EQ(damage->Modifiers().size(), 1u);
  EXPECT_TRUE(damage->Modifiers()[0] == StatModifier(StatType::AttackDamage, 5, MT::Flat, "weapon"));
  EXPECT_EQ(own->GetStat(StatType::ReloadTime), weapon->GetStat(StatType::ReloadTime));  // the same object

  // Brings the weapon's damage to 105, but the player's modifier keeps the 5 it was made with.
  weapon->GetStat(StatType::AttackDamage)->AddModifier(Mod(MT::Flat, 100));
  EXPECT_EQ(damage->Value(), 15);  // a snapshot
  weapon->GetStat(StatType::ReloadTime)->AddModifier(Mod(MT::Flat, 1, "", StatType::ReloadTime));
  EXPECT_EQ(own->GetStat(StatType::ReloadTime)->Value(), 2.5f);  // shared

  // Damage becomes 10 + 5 + 105 = 120, because the earlier modifier with the same source is not
  // replaced. ReloadTime is now present on both sides as one object, so it receives its own 2.5 as
  // a second modifier.
  own->AddStats(*weapon, "weapon");  // again: another Flat per shared type
  EXPECT_EQ(damage->Value(), 15 + 105);
  EXPECT_EQ(own->GetStat(StatType::ReloadTime)->Modifiers().size(), 2u);  // its own value added to itself
  EXPECT_EQ(own->GetAllStats().size(), 2u);
}

TEST_F(StatsTest, AddStatRefusesADuplicateType) {
  auto config = engine::DataAsset::Create<StatsConfig>("EnemyStats");
  auto first = std::make_shared<Stat>(StatType::Health, 10);
  EXPECT_TRUE(config->AddStat(first));
  EXPECT_FALSE(config->AddStat(std::make_shared<Stat>(StatType::Health, 20)));
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Error),
            std::vector<std::string>{"Something wrong: you trying to add stat with type <Health> that already present "
                                     "in StatsConfig <EnemyStats>."});
  EXPECT_EQ(config->GetStat(StatType::Health), first.get());
  EXPECT_EQ(config->stats.size(), 1u);
  Stat* found = nullptr;
  EXPECT_TRUE(config->TryGetStat(StatType::Health, found));
  EXPECT_EQ(found, first.get());
  // `found` still points at the Health stat here, so the null below proves that a miss overwrites
  // the output.
  EXPECT_FALSE(config->TryGetStat(StatType::Armor, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(config->AddStat(nullptr));
}

TEST_F(StatsTest, CreateCopyIsPrivate) {
  auto asset = engine::DataAsset::Create<StatsConfig>("PlayerStats");
  // In this content type 1 is Health, type 30 is AttackDamage and modifier type 1 is Flat. The
  // modifier gives no source, which reads back as an empty one.
  engine::Json::Overlay(R"({"id": "player", "stats": [
      {"type": 1, "baseValue": 100, "minMaxValue": {"x": 0, "y": 1000},
       "modifiers": [{"statType": 1, "modifierType": 1, "value": 5}]},
      {"type": 30, "baseValue": 12, "minMaxValue": {"x": 0, "y": 2147483648}}]})",
                        *asset);
  ASSERT_EQ(asset->stats.size(), 2u);
  EXPECT_EQ(asset->stats[0]->Modifiers()[0].source, "");

  auto copy = asset->CreateCopy();
  EXPECT_EQ(copy->ID(), "player");
  ASSERT_EQ(copy->stats.size(), 2u);
  EXPECT_NE(copy->stats[0], asset->stats[0]);
  EXPECT_EQ(copy->GetStat(StatType::Health)->Value(), 105);
  EXPECT_EQ(copy->GetStat(StatType::Health)->minMaxValue.y, 1000);
  // The copy's Health becomes (100 + 5) * 2 = 210, and the next line creates Armor in the copy.
  // The asset must keep 105, one modifier and no Armor.
  copy->AddModifier(StatModifier(StatType::Health, 2, MT::Multiplier, "upgrade"));
  copy->AddModifier(StatModifier(StatType::Armor, 3, MT::Flat, ""));
  EXPECT_EQ(copy->GetStat(StatType::Health)->Value(), 210);
  EXPECT_EQ(asset->GetStat(StatType::Health)->Value(), 105);
  EXPECT_FALSE(asset->HasStat(StatType::Armor));
  EXPECT_EQ(asset->stats[0]->Modifiers().size(), 1u);

  // Written after the evaluations and the edits to the copy, so the text shows that neither leaks
  // into the asset's data. The stored total is not written, while the source is, even when empty.
  const std::string text = engine::Json::ToJson(*asset);
  EXPECT_EQ(text,
            R"({"id":"player","stats":[{"type":1,"baseValue":100,"minMaxValue":{"x":0,"y":1000},)"
            R"("modifiers":[{"statType":1,"modifierType":1,"value":5,"source":""}]},)"
            R"({"type":30,"baseValue":12,"minMaxValue":{"x":0,"y":2147483648},"modifiers":[]}]})");
}

// Both ways of copying a container give it stats of its own: a copy never changes the asset's.
TEST_F(StatsTest, EveryCopyOfAContainerOwnsItsStats) {
  auto asset = engine::DataAsset::Create<StatsConfig>("EnemyStats");
  engine::Json::Overlay(R"({"id": "enemy", "stats": [
      {"type": 1, "baseValue": 40, "modifiers": [{"statType": 1, "modifierType": 1, "value": 2}]},
      {"type": 30, "baseValue": 6}]})",
                        *asset);
  // Listens before any copy is made, so a copy that carried the listeners along would show up in
  // `events`.
  Listen(*asset->stats[0]);
  using Copy = std::unique_ptr<StatsConfig> (*)(const StatsConfig&);
  const std::pair<const char*, Copy> copies[] = {
      {"CreateCopy", [](const StatsConfig& s) { return s.CreateCopy(); }},
      {"Clone", [](const StatsConfig& s) { return engine::CloneAsset(s); }},
  };
  for (const auto& [how, make] : copies) {
    SCOPED_TRACE(how);
    std::unique_ptr<StatsConfig> copy = make(*asset);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "EnemyStats");
    EXPECT_EQ(copy->ID(), "enemy");
    ASSERT_EQ(copy->stats.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      ASSERT_NE(copy->stats[i], nullptr);
      EXPECT_NE(copy->stats[i], asset->stats[i]);
      EXPECT_EQ(engine::Json::ToJson(*copy->stats[i]), engine::Json::ToJson(*asset->stats[i]));
    }
    // Lookup by type must lead to the copy's own stat; a table copied as it stood would still
    // point into the asset, and AddModifier would change the asset.
    EXPECT_EQ(copy->GetStat(StatType::Health), copy->stats[0].get());  // its table names its own
    copy->AddModifier(Mod(MT::Flat, 10, "buff", StatType::Health));
    // 40 + 2 from the content + 10 from the buff.
    EXPECT_EQ(copy->GetStat(StatType::Health)->Value(), 52);
    EXPECT_EQ(asset->stats[0]->Modifiers().size(), 1u);
    EXPECT_TRUE(events.empty());  // the asset's listeners stay on the asset's stat
  }
  // The first evaluation of the asset's stat, moving its total from 0 to 42. The single event
  // shows that nothing in the loop evaluated it.
  EXPECT_EQ(asset->GetStat(StatType::Health)->Value(), 42);
  EXPECT_EQ(events, std::vector<float>{42});
}

// Both entries stay loaded from the content; the lookup settles on the earlier one, with base 1,
// and the error names the type.
TEST_F(StatsTest, ContentListingATypeTwiceIsLoggedAndTheFirstIsFound) {
  auto asset = engine::DataAsset::Create<StatsConfig>("Broken");
  engine::Json::Overlay(R"({"stats": [{"type": 30, "baseValue": 1}, {"type": 30, "baseValue": 2}]})", *asset);
  EXPECT_EQ(asset->GetStat(StatType::AttackDamage)->BaseValue(), 1);
  EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "lists the stat type <AttackDamage> twice"));
}

TEST_F(StatsTest, RemoveModifierThroughTheContainer) {
  auto config = engine::DataAsset::Create<StatsConfig>("Stats");
  // Both land on one AttackDamage stat created by the first: 0 + 2 + 3 = 5. They share a source,
  // so the removal below tells them apart by value.
  config->AddModifiers({Mod(MT::Flat, 2, "talent"), Mod(MT::Flat, 3, "talent")});
  EXPECT_EQ(config->GetStat(StatType::AttackDamage)->Value(), 5);
  config->RemoveModifiers({Mod(MT::Flat, 3, "talent"), StatModifier(StatType::Armor, 1, MT::Flat, "")});
  EXPECT_EQ(config->GetStat(StatType::AttackDamage)->Value(), 2);
  EXPECT_FALSE(config->HasStat(StatType::Armor));  // removing never creates a stat
}

}  // namespace

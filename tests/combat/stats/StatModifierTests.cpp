/*
 * Pins three contracts of StatModifier: what construction and copying keep, when two modifiers
 * count as equal, and how one is written to and read from JSON. The JSON test leans on the
 * equality operator, so a break there can show up in both.
 */
#include "combat/stats/StatModifier.h"

#include <gtest/gtest.h>

#include "platform/engine/Json.h"

namespace {

using Core::Stats::StatType;
using Core::Stats::Modifiers::StatModifier;
using Core::Stats::Modifiers::StatModifierType;

TEST(StatModifier, ConstructorTakesTheValueBeforeTheModifierTypeAndCopiesAllFour) {
  const StatModifier m(StatType::AttackDamage, 1.25f, StatModifierType::Multiplier, "weapon");
  const StatModifier copy(m);
  EXPECT_EQ(copy.statType, StatType::AttackDamage);
  EXPECT_EQ(copy.modifierType, StatModifierType::Multiplier);
  EXPECT_EQ(copy.value, 1.25f);
  EXPECT_EQ(copy.source, "weapon");
  // The JSON below stores both enums as bare numbers, so renumbering either one would change what
  // existing data means.
  EXPECT_EQ(static_cast<int>(StatType::PoisonAttackEffect), 63);
  EXPECT_EQ(static_cast<int>(StatModifierType::GlobalMultiplier), 3);
}

TEST(StatModifier, EqualityComparesTypesAndSourceAndValuesWithinATenThousandth) {
  const StatModifier base(StatType::Health, 10.0f, StatModifierType::Flat, "talent");
  struct Case {
    StatModifier other;
    bool equal;
  };
  // Each unequal row changes one field of the base. 10.00005 is 0.00005 away and still equal;
  // 10.001 is 0.001 away and is not.
  const Case cases[] = {
      {StatModifier(StatType::Health, 10.00005f, StatModifierType::Flat, "talent"), true},
      {StatModifier(StatType::Health, 10.001f, StatModifierType::Flat, "talent"), false},
      {StatModifier(StatType::Armor, 10.0f, StatModifierType::Flat, "talent"), false},
      {StatModifier(StatType::Health, 10.0f, StatModifierType::Multiplier, "talent"), false},
      {StatModifier(StatType::Health, 10.0f, StatModifierType::Flat, "weapon"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(base == c.other, c.equal) << c.other.value << " " << c.other.source;
  EXPECT_EQ(StatModifier(StatType::None, 0, StatModifierType::None), StatModifier());
}

TEST(StatModifier, SavedAsItsFourFieldsInOrder) {
  const StatModifier m(StatType::AttacksPerSecond, 1.1f, StatModifierType::Multiplier, "inventory");
  EXPECT_EQ(engine::Json::ToJson(m), R"({"statType":25,"modifierType":2,"value":1.1,"source":"inventory"})");
  // The text has no source, and the result must equal a modifier built without one.
  const auto read = engine::Json::Load<StatModifier>(R"({"statType":30,"modifierType":1,"value":5})");
  EXPECT_EQ(read, StatModifier(StatType::AttackDamage, 5, StatModifierType::Flat));
}

}  // namespace

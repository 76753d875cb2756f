/*
 * Checks how the stat catalogue turns a modifier into display text, first with a small catalogue
 * written here and then with the shipped content. Entries are looked up through static functions
 * of AllStatsInfo, which find nothing until a catalogue's OnServiceCreated has run. An entry then
 * picks the format for the modifier type, converts the value and fills the placeholder. Failures
 * give a null entry or an empty string plus a logged error, so the tests read the captured log as
 * well as the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatLibrary.h"
#include "combat/interactions/AllDamageEffectsData.h"
#include "combat/stats/AllStatsInfo.h"
#include "combat/stats/StatModifier.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"

namespace {

using Core::Stats::StatType;
using Core::Stats::Modifiers::StatModifier;
using Core::Stats::Modifiers::StatModifierType;
using MT = StatModifierType;

class StatTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    // DataByLevel belongs to the class, not to one catalogue, so it is emptied before each test.
    AllStatsInfo::DataByLevel.clear();
    catalogue = engine::DataAsset::Create<AllStatsInfo>("AllStatsInfo");
    // The statCalculateType values used here cover four conversions: 0 gives no number, 1 the
    // value as it is, 2 the change from 1 in percent, 3 the value times 100. Two entries are
    // incomplete on purpose: Health has no modifier texts, and the second critical chance format
    // asks for a {1} that is never supplied.
    engine::Json::Overlay(R"({"data": [
        {"statType": 30, "statSprite": "icons/damage", "statName": "Damage", "modifiersInfo": [
            {"modifierType": 1, "statCalculateType": 1, "infoFormat": "+{0}"},
            {"modifierType": 2, "statCalculateType": 2, "infoFormat": "+{0}%"},
            {"modifierType": 3, "statCalculateType": 0, "infoFormat": "x{0}!"}]},
        {"statType": 5, "statSprite": "icons/crit", "statName": "Critical chance", "modifiersInfo": [
            {"modifierType": 1, "statCalculateType": 3, "infoFormat": "+{0}%"},
            {"modifierType": 2, "statCalculateType": 3, "infoFormat": "{0}% {1}"}]},
        {"statType": 1, "statSprite": "icons/health", "statName": "Health", "modifiersInfo": []}]})",
                          *catalogue);
  }
  std::unique_ptr<AllStatsInfo> catalogue;
};

TEST_F(StatTextTest, ModifierTexts) {
  catalogue->OnServiceCreated();
  struct Case {
    StatType stat;
    MT type;
    float value;
    const char* expected;
  };
  // The multiplier 1.2 becomes (1.2 - 1) * 100 = 20.0, while the critical chance 0.15 becomes 0.15
  // * 100 = 15.0. As a float 12.45 is stored slightly below 12.45, so rounding its exact binary
  // value would give 12.4; the expected 12.5 rules that out. A value of -0.04 rounds to zero and
  // must not keep its minus sign.
  const std::vector<Case> cases = {
      {StatType::AttackDamage, MT::Multiplier, 1.2f, "+20.0%"},
      {StatType::AttackDamage, MT::Multiplier, 0.9f, "+-10.0%"},  // the placeholder carries the sign
      {StatType::AttackDamage, MT::Multiplier, 1.0f, "+0.0%"},
      {StatType::AttackDamage, MT::Flat, 5, "+5.0"},
      {StatType::AttackDamage, MT::Flat, 12.45f, "+12.5"},  // one decimal, halves away from zero
      {StatType::AttackDamage, MT::Flat, 1.25f, "+1.3"},
      {StatType::AttackDamage, MT::Flat, -0.04f, "+0.0"},
      {StatType::AttackDamage, MT::Flat, 1234567.0f, "+1234567.0"},
      {StatType::AttackDamage, MT::GlobalMultiplier, 2, "x!"},  // None: an empty number
      {StatType::CriticalChance, MT::Flat, 0.15f, "+15.0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const StatInfoData* entry = AllStatsInfo::GetData(c.stat);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetStatModifierInfo(StatModifier(c.stat, c.value, c.type)), c.expected);
  }
  // An empty number, as in the x! row, is a valid result and logs nothing.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u);
}

TEST_F(StatTextTest, WhatCannotBeWordedShowsNothingAndIsLogged) {
  EXPECT_EQ(AllStatsInfo::GetData(StatType::AttackDamage), nullptr);  // not created yet
  // Drops whatever the early lookup logged, because the check below compares the whole list of
  // errors.
  engine::Debug::ClearCapture();
  catalogue->OnServiceCreated();

  // A stat without an entry: no entry at all, never the last entry's texts.
  EXPECT_EQ(AllStatsInfo::GetData(StatType::ProjectileBounce), nullptr);
  EXPECT_EQ(engine::Debug::Texts(engine::LogType::Error),
            std::vector<std::string>{"Something wrong: the stat catalogue has no entry for the stat <ProjectileBounce>."});
  const StatInfoData* entry = nullptr;
  // The Try form reports a missing stat by its return value and leaves the pointer null. The
  // successful call after it sets entry to Health, which the text checks further down still use.
  EXPECT_FALSE(AllStatsInfo::TryGetData(StatType::ProjectileBounce, entry));
  EXPECT_EQ(entry, nullptr);
  EXPECT_TRUE(AllStatsInfo::TryGetData(StatType::Health, entry));
  EXPECT_EQ(entry->statName, "Health");
  EXPECT_EQ(entry->statSprite.name, "icons/health");

  engine::Debug::ClearCapture();
  // A modifier type without a text, and a format that cannot be filled.
  EXPECT_EQ(entry->GetStatModifierInfo(StatModifier(StatType::Health, 5, MT::Flat)), "");
  // The value itself converts, to 150.0, but the format as a whole cannot be filled, so the result
  // is empty and not a half-filled text.
  EXPECT_EQ(AllStatsInfo::GetData(StatType::CriticalChance)
                ->GetStatModifierInfo(StatModifier(StatType::CriticalChance, 1.5f, MT::Multiplier)),
            "");
  const auto errors = engine::Debug::Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Something wrong: the stat entry <Health> has no text for the modifier type 1.");
  EXPECT_NE(errors[1].find("the stat text \"{0}% {1}\" of <CriticalChance> cannot be filled"), std::string::npos);
}


// The catalogues as shipped in content/: every stat has an icon, a name and a text for each kind
// of modifier, and every kind of hit has its style for the damage numbers.
class ShippedCataloguesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    CombatLibrary::Register();
    engine::ContentLoader::SetRoot(std::string(CHAINCRAWL_SOURCE_DIR) + "/content");
  }
  void TearDown() override { engine::ContentLoader::Clear(); }
  engine::TestWorld world;
};

TEST_F(ShippedCataloguesTest, EveryStatAndEveryKindOfHitCanBeShown) {
  auto* stats = engine::ContentLoader::Load<AllStatsInfo>("data/services/AllStatsInfo");
  auto* effects = engine::ContentLoader::Load<Core::Characters::Combat::Damage::AllDamageEffectsData>(
      "data/services/AllDamageEffectsData");
  ASSERT_NE(stats, nullptr);
  ASSERT_NE(effects, nullptr);
  // Loading alone does not make the entries available to the static lookups below; this call does.
  stats->OnServiceCreated();
  effects->OnServiceCreated();
  // The list is kept by hand: a stat added to the enum is not covered until it is added here too.
  const StatType all[] = {StatType::Health, StatType::Armor, StatType::CriticalChance, StatType::CriticalDamage,
                          StatType::MaxAmmo, StatType::ReloadTime, StatType::AttacksPerSecond, StatType::AttackRange,
                          StatType::AttackDamage, StatType::ProjectileSpeed, StatType::ProjectilePiercing,
                          StatType::ProjectileBounce, StatType::ExtraProjectilesFront, StatType::ExtraProjectilesSide,
                          StatType::ExtraProjectilesBack, StatType::ExtraProjectilesDiagonal, StatType::FireAttackEffect,
                          StatType::FrostAttackEffect, StatType::PoisonAttackEffect};
  for (StatType type : all) {
    SCOPED_TRACE(static_cast<int>(type));
    const StatInfoData* entry = AllStatsInfo::GetData(type);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->statName.empty());
    EXPECT_TRUE(entry->statSprite);
    // A missing text and a format that cannot be filled both come back empty, so this catches
    // either. A text that merely lacks its number, like x! above, would still pass.
    for (MT kind : {MT::Flat, MT::Multiplier, MT::GlobalMultiplier})
      EXPECT_FALSE(entry->GetStatModifierInfo(StatModifier(type, 1.1f, kind)).empty()) << static_cast<int>(kind);
  }
  // How the talents and items of the meta game read.
  auto text = [](StatType type, float value, MT kind) {
    // The entry is used without a null check. That holds because the loop above ends the test if
    // any listed stat has no entry, and the stats asked for below are all in that list.
    return AllStatsInfo::GetData(type)->GetStatModifierInfo(StatModifier(type, value, kind));
  };
  // The three conversions with real values: 0.05 * 100 = 5.0, (1.25 - 1) * 100 = 25.0, and 15
  // unchanged.
  EXPECT_EQ(text(StatType::CriticalChance, 0.05f, MT::Flat), "+5.0%");
  EXPECT_EQ(text(StatType::AttackDamage, 1.25f, MT::Multiplier), "+25.0%");
  EXPECT_EQ(text(StatType::Health, 15, MT::Flat), "+15.0");

  using DET = Core::Characters::Interactions::Damageable::DamageEffectType;
  for (DET type : {DET::None, DET::Critical, DET::Fire, DET::Frost, DET::Poison}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto* style = Core::Characters::Combat::Damage::AllDamageEffectsData::GetData(type);
    ASSERT_NE(style, nullptr);
    EXPECT_GT(style->textColor.a, 0.0f);  // a number that can be seen
  }
  // The capture was cleared in SetUp before anything was loaded, so errors logged while loading
  // the catalogues count here as well.
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u)
      << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

}  // namespace

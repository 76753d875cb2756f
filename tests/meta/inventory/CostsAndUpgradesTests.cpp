/*
 * Checks what an item level costs, which stat modifiers levels and rarities give, and when a
 * remote table replaces the authored one. The first two tests build a price entry and an upgrades
 * table by hand. The last works on the fixture's catalogue: it puts JSON text into the static
 * remote config, runs catalogue.data->Initialize() and reads the outcome from the tables and the
 * captured log. That config is shared state, so a text set for one Initialize stays until it is
 * replaced or cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/extensions/NumberExtensions.h"
#include "meta/inventory/InventoryItemsCostData.h"
#include "meta/inventory/InventoryItemsUpgradesData.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::Debug;
using engine::LogType;
using R = InventoryRarity;

TEST(ItemCosts, CostPerLevelAndRoundingToTens) {
  InventoryItemsCostData::ResourceCostData entry{"Soft", ConsumableType::SoftCurrency, 100, 1, 1.5f};
  // With a multiplier of 1 the cost is 100 * level^1.5, rounded to tens: level 2 gives 282.84 and
  // so 280, level 3 gives 519.6 and so 520, level 5 gives 1118.03 and so 1120.
  const float expected[] = {100, 280, 520, 800, 1120};
  for (int level = 1; level <= 5; ++level)
    EXPECT_EQ(InventoryItemsCostData::EntryCost(entry, level), expected[level - 1]) << level;
  EXPECT_FLOAT_EQ(InventoryItemsCostData::CalculateCost(2, 100, 1, 1.5f), 282.842712f);

  // Ties go to the even multiple: 25 is 2.5 tens and becomes 20, while 35 is 3.5 tens and becomes
  // 40. Values below 10 are rounded to whole numbers instead, so 4 stays 4 and does not drop to 0.
  const std::pair<float, int> rounding[] = {{25, 20}, {35, 40}, {15, 20}, {14.999f, 10}, {4, 4},
                                             {5, 5},   {1.5f, 2}, {0.5f, 0}, {2.5f, 2}};
  for (auto [value, rounded] : rounding)
    EXPECT_EQ(Extensions::RoundToValue(value, 10, Extensions::RoundType::CLOSEST), rounded) << value;
}

TEST(ItemUpgrades, LevelModifiersAndRarityBonusLookups) {
  auto table = engine::DataAsset::Create<InventoryItemsUpgradesData>("Upgrades");
  for (const auto& [rarity, order] : InventoryRarityData::OrderMap()) table->remoteData.rarityLevelsData.push_back({"", rarity, 10});
  table->remoteData.statUpgradeData = {{"", Flat(StatType::Health, 5)},
                                       {"", Mult(StatType::AttacksPerSecond, 1.25f)},
                                       {"", Mult(StatType::CriticalDamage, 1.1f)}};
  // A bonus must match both the rarity and the stat, so the first entry is passed over for Health.
  // Of the two that fit, the earlier one wins: 7, not 9.
  table->remoteData.rarityUpgradeData = {
      {"Rare without the stat", {R::Rare}, {{"", Flat(StatType::Armor, 1)}}},
      {"Rare and Epic", {R::Rare, R::Epic}, {{"", Flat(StatType::Health, 7)}}},
      {"Rare again", {R::Rare}, {{"", Flat(StatType::Health, 9)}}},
  };
  table->Initialize();
  struct Case {
    StatType stat;
    int level;
    float value;
  };
  // A flat modifier grows with the level, 5 * 3 = 15. A multiplier grows only by its part above 1:
  // 1.25 at level 3 is 1 + 0.25 * 3 = 1.75, not 1.25 cubed.
  const Case cases[] = {{StatType::Health, 3, 15},
                        {StatType::AttacksPerSecond, 3, 1.75f},
                        {StatType::CriticalDamage, 3, 1.3000001f},
                        {StatType::CriticalDamage, 1, 1.1f}};
  for (const Case& c : cases) {
    const StatModifier m = table->GetLevelStatsModifier(c.stat, c.level);
    EXPECT_EQ(m.value, c.value) << static_cast<int>(c.stat) << " L" << c.level;
    EXPECT_EQ(m.statType, c.stat);
  }
  // The copy is new: the table's modifier keeps its per-level value.
  EXPECT_EQ(table->StatsByTypeMap().at(StatType::Health).value, 5.0f);

  const StatModifier* bonus = table->GetRarityStatsModifier(StatType::Health, R::Rare);
  ASSERT_NE(bonus, nullptr);
  EXPECT_EQ(bonus->value, 7.0f);
  EXPECT_EQ(bonus, table->GetRarityStatsModifier(StatType::Health, R::Rare));  // the table's own object
  EXPECT_EQ(table->GetRarityStatsModifier(StatType::Health, R::Common), nullptr);
  EXPECT_EQ(table->GetMaxLevel(R::Mythical), 10);

  // A stat without a per-level entry adds nothing, with an error line.
  Debug::SetConsoleEnabled(false);
  // Drops earlier lines, so that the error found below can only come from the Armor lookup.
  Debug::ClearCapture();
  const StatModifier none = table->GetLevelStatsModifier(StatType::Armor, 4);
  EXPECT_EQ(none.value, 0.0f);
  // The type matters as much as the value: a flat 0 is neutral, a multiplier of 0 would not be.
  EXPECT_EQ(none.modifierType, StatModifierType::Flat);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "has no per-level modifier"));
}

struct RemoteTablesTest : MetaFixture {};

TEST_F(RemoteTablesTest, ARemoteTableThatBreaksTheRulesIsRefusedAndTheAuthoredOneKept) {
  struct Case {
    const char* name;
    std::string costText;
    std::string upgradesText;
  };
  // Names every rung, because a level table with one missing is refused. The stat cases use it so
  // that only their stat list is at fault, and its 20 against the authored 10 shows which table is
  // in force.
  const std::string validLevels = [] {
    std::string s = R"("rarityLevelsData":[)";
    for (const auto& [rarity, order] : InventoryRarityData::OrderMap())
      s += R"({"rarity":)" + std::to_string(static_cast<int>(rarity)) + R"(,"maxLevel":20},)";
    // Turns the comma after the last record into the closing bracket. With an empty ladder it
    // would overwrite the opening one.
    s.back() = ']';
    return s;
  }();
  const Case cases[] = {
      {"empty cost list", R"({"resourcesCostData":[]})", ""},
      {"negative cost", R"({"resourcesCostData":[{"resourceType":1,"valueConst":-100,"valueMultiplier":1,"valuePower":1}]})", ""},
      {"zero multiplier", R"({"resourcesCostData":[{"resourceType":1,"valueConst":100,"valueMultiplier":0,"valuePower":1}]})", ""},
      {"no currency", R"({"resourcesCostData":[{"resourceType":0,"valueConst":100,"valueMultiplier":1,"valuePower":1}]})", ""},
      {"empty level table", "", R"({"rarityLevelsData":[]})"},
      {"maximum level 0", "", R"({"rarityLevelsData":[{"rarity":1,"maxLevel":0}]})"},
      {"a rung missing", "", R"({"rarityLevelsData":[{"rarity":1,"maxLevel":30}]})"},
      {"empty per-level table", "", "{" + validLevels + R"(,"statUpgradeData":[]})"},
      {"stat twice", "",
       "{" + validLevels +
           R"(,"statUpgradeData":[{"statModifier":{"statType":1,"modifierType":1,"value":1}},{"statModifier":{"statType":1,"modifierType":1,"value":2}}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    catalogue.cost->isOverwriteDataFromRemote = catalogue.upgrades->isOverwriteDataFromRemote = true;
    HalvoraSpace::HalvoraManager::remoteConfig.InventoryItemsCostData = c.costText;
    HalvoraSpace::HalvoraManager::remoteConfig.InventoryItemsUpgradesData = c.upgradesText;
    // Without this, an error left by the case before would satisfy the checks.
    Debug::ClearCapture();
    catalogue.data->Initialize();
    EXPECT_TRUE(Debug::Contains(LogType::Error, "[REMOTECONFIG] ")) << ::testing::PrintToString(Debug::Texts(LogType::Error));
    EXPECT_TRUE(Debug::Contains(LogType::Error, "the authored values are used"));
    ASSERT_EQ(catalogue.cost->remoteData.resourcesCostData.size(), 1u);
    EXPECT_EQ(catalogue.cost->remoteData.resourcesCostData[0].valueConst, 100.0f);
    // This holds in the stat cases too, whose level part with 20 was sound: the upgrades table is
    // refused as a whole.
    EXPECT_EQ(catalogue.upgrades->GetMaxLevel(R::Rare), 10);
    EXPECT_EQ(catalogue.upgrades->StatsByTypeMap().size(), 2u);
  }

  // A sound remote record replaces the authored one, and the next start begins again from it.
  HalvoraSpace::HalvoraManager::remoteConfig.InventoryItemsCostData =
      R"({"resourcesCostData":[{"resourceType":1,"valueConst":50,"valueMultiplier":2,"valuePower":1}]})";
  HalvoraSpace::HalvoraManager::remoteConfig.InventoryItemsUpgradesData =
      "{" + validLevels + R"(,"statUpgradeData":[{"statModifier":{"statType":1,"modifierType":1,"value":3}}]})";
  Debug::ClearCapture();
  catalogue.data->Initialize();
  EXPECT_EQ(Debug::Count(LogType::Error), 0u) << ::testing::PrintToString(Debug::Texts(LogType::Error));
  // Level 3 costs 50 * 2 * 3 = 300; the authored constant of 100 no longer plays a part.
  EXPECT_EQ(catalogue.cost->GetItemUpgradeCost(InventoryItem("x", "", 3, R::Common)).at(0).value, 300.0f);
  EXPECT_EQ(catalogue.upgrades->GetMaxLevel(R::Rare), 20);
  EXPECT_EQ(catalogue.upgrades->GetLevelStatsModifier(StatType::Health, 2).value, 6.0f);
  // The rarity bonuses were not in the text: the authored ones stay.
  EXPECT_NE(catalogue.upgrades->GetRarityStatsModifier(StatType::Armor, R::Uncommon), nullptr);

  HalvoraSpace::HalvoraManager::remoteConfig = {};
  catalogue.data->Initialize();
  // Back from 20 to 10: applying a remote record does not destroy the authored values.
  EXPECT_EQ(catalogue.upgrades->GetMaxLevel(R::Rare), 10);
}

}  // namespace

// The meta game as the player's stats see it: the inventory and the talents install their
// readers while their services live, and the player's item and talent providers add the
// equipped items' rarity and level modifiers and the bought talents' modifiers in order.
#include <gtest/gtest.h>

#include "combat/player/ActorInventoryItemsProvider.h"
#include "combat/player/ActorTalentsProvider.h"
#include "combat/stats/Stat.h"
#include "combat/stats/StatsConfig.h"
#include "platform/engine/NumberFormat.h"
#include "tests/meta/MetaFixture.h"

namespace metatest {
namespace {

using Core::Characters::ActorInventoryItemsProvider;
using Core::Characters::ActorTalentsProvider;
using Core::Characters::IInventoryItemsStats;
using Core::Characters::ITalentsStats;
using R = InventoryRarity;

std::string Text(const StatModifier& m) {
  return std::to_string(static_cast<int>(m.statType)) + ":" + std::to_string(static_cast<int>(m.modifierType)) + ":" +
         engine::ToStringF(m.value, 2);
}

class PlayerStatsTest : public MetaFixture {};

TEST_F(PlayerStatsTest, EquippedItemsGiveRarityThenLevelModifiersInInventoryOrder) {
  // The armour's level raises Health by a multiplier here: 1.1 at level 3 is 1.3.
  catalogue.upgrades->remoteData.statUpgradeData[0] = {"Health", Mult(StatType::Health, 1.1f)};
  EXPECT_EQ(IInventoryItemsStats::Instance, nullptr);
  Boot();
  ASSERT_NE(IInventoryItemsStats::Instance, nullptr);
  ASSERT_NE(ITalentsStats::Instance, nullptr);
  const std::string helmet = Add("helmet_A", R::Epic_2, 3);
  const std::string gun = Add("gun_01", R::Legendary_3, 2);
  Add("boots_01", R::Rare, 5);  // not equipped
  InventoryService::EquipItem(helmet, false);
  InventoryService::EquipItem(gun, false);

  std::vector<std::string> got;
  for (const StatModifier& m : ActorInventoryItemsProvider::CollectModifiers(*IInventoryItemsStats::Instance))
    got.push_back(Text(m));
  EXPECT_EQ(got, (std::vector<std::string>{// helmet: Common, Uncommon, Rare, Epic, then its level (Health x1.3)
                                           "1:1:50.00", "2:1:5.00", "25:2:1.10", "5:1:0.02", "1:2:1.30",
                                           // gun: also Legendary, then its level (AttackDamage 5 x 2)
                                           "1:1:50.00", "2:1:5.00", "25:2:1.10", "5:1:0.02", "30:2:1.20", "30:1:10.00"}));
  EXPECT_NEAR(ActorInventoryItemsProvider::CollectModifiers(*IInventoryItemsStats::Instance)[4].value, 1.3f, 1e-6f);

  // On a player's stats: missing stats are made at base 0 first.
  auto stats = engine::DataAsset::Create<Core::Stats::StatsConfig>("Player");
  stats->AddStat(std::make_shared<Core::Stats::Stat>(StatType::Health, 100.0f));
  stats->AddStat(std::make_shared<Core::Stats::Stat>(StatType::AttackDamage, 9.0f));
  ActorInventoryItemsProvider items(stats.get());
  EXPECT_NEAR(stats->GetStat(StatType::Health)->Value(), (100 + 50 + 50) * 1.3f, 1e-3f);
  EXPECT_NEAR(stats->GetStat(StatType::AttackDamage)->Value(), (9 + 10) * 1.2f, 1e-4f);
  ASSERT_NE(stats->GetStat(StatType::Armor), nullptr);
  EXPECT_EQ(stats->GetStat(StatType::Armor)->Value(), 10.0f);
  EXPECT_NEAR(stats->GetStat(StatType::CriticalChance)->Value(), 0.04f, 1e-6f);
  EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), 0u) << ::testing::PrintToString(engine::Debug::Texts(engine::LogType::Error));
}

TEST_F(PlayerStatsTest, BoughtTalentsGiveTheirModifiersMainTrackFirst) {
  Boot();
  auto stats = engine::DataAsset::Create<Core::Stats::StatsConfig>("Player");
  stats->AddStat(std::make_shared<Core::Stats::Stat>(StatType::Health, 100.0f));
  ActorTalentsProvider none(stats.get());
  EXPECT_EQ(stats->GetStat(StatType::Health)->Value(), 100.0f);
  EXPECT_EQ(stats->GetAllStats().size(), 1u);

  EXPECT_TRUE(Talents().PurchaseTalent(1, true));   // ad: Health x1.05
  EXPECT_TRUE(Talents().PurchaseTalent(0, false));  // main: AttackDamage +2
  EXPECT_TRUE(Talents().PurchaseTalent(1, false));  // main: Health +20
  std::vector<std::string> got;
  for (const StatModifier& m : ITalentsStats::Instance->GetTalentsModifiers()) got.push_back(Text(m));
  EXPECT_EQ(got, (std::vector<std::string>{"30:1:2.00", "1:1:20.00", "1:2:1.05"}));
  ActorTalentsProvider bought(stats.get());
  EXPECT_NEAR(stats->GetStat(StatType::Health)->Value(), 120 * 1.05f, 1e-3f);
  EXPECT_EQ(stats->GetStat(StatType::AttackDamage)->Value(), 2.0f);

  // A new launch's services install themselves; ended, they leave nothing behind.
  Relaunch();
  ASSERT_NE(ITalentsStats::Instance, nullptr);
  EXPECT_EQ(ITalentsStats::Instance->GetTalentsModifiers().size(), 3u);
  launch->locator->DestroyAllServices();
  EXPECT_EQ(ITalentsStats::Instance, nullptr);
  EXPECT_EQ(IInventoryItemsStats::Instance, nullptr);
  launch.reset();
}

}  // namespace
}  // namespace metatest

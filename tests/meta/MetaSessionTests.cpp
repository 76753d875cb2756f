// A scripted session over the meta services, and what it leaves in the preferences store.
#include <gtest/gtest.h>

#include <string>

#include "meta/inventory/ui/InventoryUIProvider.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
constexpr ConsumableType Soft = ConsumableType::SoftCurrency;

struct MetaSessionTest : MetaFixture {};

// The steps depend on their order: the income of 1000 pays for the upgrade (100) and the talent
// (200), which leaves the 700 checked in the record and again after the relaunch.
TEST_F(MetaSessionTest, TheRecordsAfterEarningAddingMergingUpgradingAndBuyingATalent) {
  Boot(3);
  Resources().Add(Soft, 1000, "currency_income_level_completed");
  const std::string h1 = Add("helmet_A"), h2 = Add("helmet_A"), h3 = Add("helmet_A");
  const std::string gun = Add("gun_01");
  InventoryService::EquipItem(gun, true);
  UI::InventoryUIProvider::ItemSelectRequest(gun);
  // The braces copy the three stored items into the argument, so the call keeps its own copies
  // while the merge takes the originals out of the inventory.
  const std::string merged = InventoryService::MergeItems(
      {*InventoryService::GetItem(h1), *InventoryService::GetItem(h2), *InventoryService::GetItem(h3)});
  ASSERT_TRUE(InventoryService::UpgradeItem(merged));
  ASSERT_TRUE(Talents().BuyTalent(0));

  EXPECT_EQ(Stored("consumables_data"),
            R"({"consumables":[{"type":1,"value":700}],"consumablesAnalyticsData":[)"
            R"({"place":"currency_income_level_completed","operation":1,"consumable":{"type":1,"value":1000}},)"
            R"({"place":"inventory_item_upgrade","operation":2,"consumable":{"type":1,"value":100}},)"
            R"({"place":"currency_outcome_talents","operation":2,"consumable":{"type":1,"value":200}}]})");
  // Unique ids differ from run to run, so MaskIds numbers them by first appearance. The gun is id1
  // since the three helmets added before it are gone, and the merge result comes after it.
  EXPECT_EQ(MaskIds(Stored("inventory_data")),
            R"({"items":[{"id":"gun_01","uniqueID":"<id1>","level":1,"rarity":1,"isEquipped":true,"isNew":false},)"
            R"({"id":"helmet_A","uniqueID":"<id2>","level":2,"rarity":2,"isEquipped":false,"isNew":true}]})");
  EXPECT_EQ(Stored("talents_data"), R"({"purchasedTalents":[0],"purchasedAdTalents":[],"talentsStatesData":[]})");
  // Nothing in the session used the shop, and booting its service alone must not write a record.
  EXPECT_FALSE(engine::Prefs::HasKey("shop_data"));

  // The next launch reads it all back.
  Relaunch();
  EXPECT_EQ(Resources().GetValue(Soft), 700.0f);
  EXPECT_EQ(InventoryService::GetItem(merged)->level, 2);
  EXPECT_TRUE(InventoryService::HasEquippedItem(gun));
  EXPECT_EQ(TalentService::TargetTalentIndex(), 1);
  // Base 1000, the gun (5 x 10 + Common Health 50 = 100) and the talent (AttackDamage 2 x 10).
  EXPECT_EQ(TotalPowerService::GetTotalPowerValue(), 1120);
}

}  // namespace

/*
 * Turns stat bonuses into whole power numbers, sums them for items and talents, and follows the
 * total as the equipment changes. A test that needs its own power rows sets configure first,
 * because the rows are already checked during Boot. After Boot it adds, equips or upgrades items
 * and compares the traced lines with amounts worked out by hand. The total starts at 1000 with
 * nothing equipped.
 */
#include "meta/power/TotalPowerService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::Debug;
using engine::LogType;
using R = InventoryRarity;

struct TotalPowerTest : MetaFixture {};

TEST_F(TotalPowerTest, ABonusBecomesPowerThroughItsStatRowRoundedToEven) {
  configure = [](Launch& l) {
    // A row is a stat, a bonus step and the power per step, so power is bonus / step x power. A
    // multiplier counts only by its distance from 1: Armor 1.25 gives 0.25 / 0.05 x 2 = 10.
    l.power->statInfluences = {{StatType::Health, 1, 5}, {StatType::Armor, 0.05f, 2}, {StatType::AttackDamage, 1, 1}};
  };
  Boot();
  struct Case {
    StatModifier bonus;
    int power;
  };
  // The AttackDamage row is one to one, so its cases show the bare rounding: 12.5 gives 12, 13.5
  // gives 14 and -2.5 gives -2.
  const Case cases[] = {
      {Flat(StatType::Health, 10), 50},       {Mult(StatType::Armor, 1.25f), 10},   {Flat(StatType::AttackDamage, 12.5f), 12},
      {Flat(StatType::AttackDamage, 13.5f), 14}, {Flat(StatType::AttackDamage, -2.5f), -2}, {Mult(StatType::AttackDamage, 1), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TotalPowerService::GetPowerFromModifier(c.bonus), c.power) << c.bonus.value;
  // A stat without a row counts 0, with an error line.
  Debug::ClearCapture();
  EXPECT_EQ(TotalPowerService::GetPowerFromModifier(Flat(StatType::CriticalDamage, 100)), 0);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "stat 6 has no power row"));
}

TEST_F(TotalPowerTest, ARowThatCannotConvertCountsZero) {
  // A step of 0 would mean dividing by zero, so the row is reported during Boot and its stat
  // counts 0 from then on.
  configure = [](Launch& l) { l.power->statInfluences = {{StatType::Health, 0, 5}}; };
  Boot();
  EXPECT_TRUE(Debug::Contains(LogType::Error, "the row of stat 1 cannot convert bonuses"));
  EXPECT_EQ(TotalPowerService::GetPowerFromModifier(Flat(StatType::Health, 10)), 0);
}

TEST_F(TotalPowerTest, ItemPowerSumsItsLevelAndRarityBonuses) {
  Boot();
  EXPECT_EQ(TotalPowerService::GetTotalPowerValue(), 1000);
  Trace();
  const std::string helmet = Add("helmet_A", R::Rare, 3);
  const InventoryItem& item = *InventoryService::GetItem(helmet);
  // Level Health 20 x 3 = 60; Common Health 50; Uncommon Armor 5 x 10 = 50; Rare AttacksPerSecond
  // 1.1 -> 0.1 / 0.01 x 10 = 100.
  EXPECT_EQ(TotalPowerService::GetItemsModifiers(item).size(), 4u);
  EXPECT_EQ(TotalPowerService::GetItemPower(item), 260);
  // An Epic_2 item lists Common to Epic once each.
  EXPECT_EQ(TotalPowerService::GetItemsModifiers(InventoryItem("helmet_A", "", 1, R::Epic_2)).size(), 5u);
  EXPECT_EQ(TotalPowerService::GetItemPower(InventoryItem("unknown", "", 1, R::Rare)), 0);

  trace.clear();
  InventoryService::EquipItem(helmet, true);
  EXPECT_EQ(TotalPowerService::GetTotalPowerValue(), 1260);
  // The new total is reported before the equip itself is announced.
  EXPECT_EQ(trace, (std::vector<std::string>{"power 1000->1260", "equipped " + helmet}));
}

TEST_F(TotalPowerTest, ChangesFollowUpgradesOfEquippedItemsUnequipsAndTalents) {
  Boot(2);
  Trace();
  const std::string weak = Add("helmet_A", R::Common, 1);   // 20 + 50 = 70
  const std::string strong = Add("helmet_B", R::Uncommon, 2);  // 40 + 50 + 50 = 140
  const std::string gun = Add("gun_01", R::Common, 1);     // 5 x 10 + 50 = 100
  trace.clear();
  InventoryService::EquipItem(weak, true);
  InventoryService::EquipItem(strong, true);  // swaps the slot: new minus old
  InventoryService::EquipItem(weak, true);    // and back
  // The four equips add 70, 70, -70 and 100, so the traced part below starts from 1170.
  InventoryService::EquipItem(gun, true);
  Resources().Add(ConsumableType::SoftCurrency, 100000, "test");
  trace.clear();
  InventoryService::UpgradeItem(gun);        // level 2: +50
  InventoryService::UpgradeItem(strong);     // not equipped: no change
  // Eight levels at 50 each arrive as one change of 400, not as eight.
  InventoryService::MaxUpgradeItem(gun);     // level 10: +400
  InventoryService::UnequipItem(weak, true);
  Talents().PurchaseTalent(0, false);        // AttackDamage Flat 2 -> 20
  EXPECT_EQ(Without("upgraded"),
            (std::vector<std::string>{"power 1170->1220", "power 1220->1620", "power 1620->1550", "unequipped " + weak,
                                      "power 1550->1570", "talent 0 main"}));
  EXPECT_EQ(TotalPowerService::GetTotalPowerValue(), 1570);
  EXPECT_EQ(TotalPowerService::GetTalentsItemsPower(), 20);
  // Only the gun is left: 10 levels x 50 plus 50 for Common.
  EXPECT_EQ(TotalPowerService::GetInventoryItemsPower(), 550);
}

TEST_F(TotalPowerTest, TheSwapSequenceReportsEachDifference) {
  Boot();
  const std::string weak = Add("helmet_A", R::Common, 1), strong = Add("helmet_B", R::Uncommon, 2);
  Trace();
  InventoryService::EquipItem(weak, true);
  InventoryService::EquipItem(strong, true);
  InventoryService::EquipItem(weak, true);
  EXPECT_EQ(Without("equipped"), (std::vector<std::string>{"power 1000->1070", "power 1070->1140", "power 1140->1070"}));
}

}  // namespace

/*
 * Pins down the order of the rarities, how steps such as Epic_2 fold into a main rarity, and how
 * values off the ladder are treated. Stat lookup by rarity rests on that folding, which the second
 * test checks. The last test covers the item record: what a copy keeps and what makes two records
 * equal. The code is plain calls on data, with no world or fixture to set up.
 */
#include "meta/inventory/InventoryRarityData.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/InventoryItemAttributesData.h"

namespace {

using namespace Core::InventorySystem::Inventory;
using R = InventoryRarity;
using Core::Stats::StatType;

TEST(RarityLadder, OrdersStepsAndMainRarities) {
  struct Case {
    R rarity;
    int order;
    R next;
    R main;
    bool sub;
  };
  // Orders run from 1 to 13 without a gap. Mythical is the odd one: it is the top rung with no
  // next rarity, yet it counts as a sub-rarity of Legendary.
  const Case cases[] = {
      {R::Common, 1, R::Uncommon, R::Common, false},    {R::Uncommon, 2, R::Rare, R::Uncommon, false},
      {R::Rare, 3, R::Epic, R::Rare, false},            {R::Epic, 4, R::Epic_1, R::Epic, false},
      {R::Epic_1, 5, R::Epic_2, R::Epic, true},         {R::Epic_2, 6, R::Epic_3, R::Epic, true},
      {R::Epic_3, 7, R::Legendary, R::Epic, true},      {R::Legendary, 8, R::Legendary_1, R::Legendary, false},
      {R::Legendary_1, 9, R::Legendary_2, R::Legendary, true}, {R::Legendary_4, 12, R::Mythical, R::Legendary, true},
      {R::Mythical, 13, R::None, R::Legendary, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rarity));
    EXPECT_EQ(InventoryRarityData::GetOrder(c.rarity), c.order);
    // GetRarity undoes GetOrder on each rung listed.
    EXPECT_EQ(InventoryRarityData::GetRarity(c.order), c.rarity);
    EXPECT_EQ(InventoryRarityData::GetNextRarity(c.rarity), c.next);
    EXPECT_EQ(InventoryRarityData::ConvertSubRarityToRarity(c.rarity), c.main);
    EXPECT_EQ(InventoryRarityData::IsSubRarity(c.rarity), c.sub);
  }
  // Orders just outside 1 to 13 give None instead of throwing. The opposite direction is strict:
  // GetOrder throws for None, so check a doubtful rarity with IsOnLadder first.
  EXPECT_EQ(InventoryRarityData::GetRarity(0), R::None);
  EXPECT_EQ(InventoryRarityData::GetRarity(14), R::None);
  EXPECT_EQ(InventoryRarityData::GetMaxRarity(), R::Mythical);
  EXPECT_EQ(InventoryRarityData::GetUniqueRarities(),
            (std::vector<R>{R::Common, R::Uncommon, R::Rare, R::Epic, R::Legendary}));
  // None is off the ladder: it has no order and counts as no main rarity.
  EXPECT_TRUE(InventoryRarityData::IsSubRarity(R::None));
  EXPECT_EQ(InventoryRarityData::ConvertSubRarityToRarity(R::None), R::None);
  EXPECT_EQ(InventoryRarityData::ConvertSubRarityToRarity(static_cast<R>(20)), R::None);
  EXPECT_THROW(InventoryRarityData::GetOrder(R::None), std::out_of_range);
  EXPECT_FALSE(InventoryRarityData::IsOnLadder(static_cast<R>(14)));
}

TEST(RarityLadder, RarityStatOfASubRarityIsThatOfItsMainRarity) {
  InventoryItemAttributesData attributes;
  // Legendary is listed twice so that the order counts: the first entry, AttackDamage, is the one
  // returned.
  attributes.rarityStats = {{R::Common, StatType::Health}, {R::Legendary, StatType::AttackDamage},
                            {R::Legendary, StatType::Armor}};
  EXPECT_EQ(attributes.GetRarityStat(R::Legendary_3), StatType::AttackDamage);
  EXPECT_EQ(attributes.GetRarityStat(R::Mythical), StatType::AttackDamage);
  // Epic_2 folds into Epic, which has no entry here, so the result is None and not the stat of a
  // neighbouring rarity.
  EXPECT_EQ(attributes.GetRarityStat(R::Epic_2), StatType::None);
  EXPECT_EQ(attributes.GetRarityStat(R::None), StatType::None);
}

TEST(InventoryItemRecord, CopyClearsTheFlagsAndIdentityIsTheUniqueID) {
  InventoryItem item("helmet_01", "u1", 4, R::Epic_1);
  item.isEquipped = item.isNew = true;
  const InventoryItem copy = InventoryItem::Copy(item);
  EXPECT_EQ(copy.id, "helmet_01");
  // The copy keeps the uniqueID, so it still compares equal to its source although its flags
  // differ.
  EXPECT_EQ(copy.uniqueID, "u1");
  EXPECT_EQ(copy.level, 4);
  EXPECT_EQ(copy.rarity, R::Epic_1);
  EXPECT_FALSE(copy.isEquipped);
  EXPECT_FALSE(copy.isNew);
  // Equality looks at the uniqueID alone: here id, level and rarity all differ. The next line is
  // the reverse, with everything the same but the uniqueID.
  EXPECT_EQ(InventoryItem("other", "u1", 9, R::Common), item);
  EXPECT_FALSE(InventoryItem("helmet_01", "u2", 4, R::Epic_1) == item);
  EXPECT_EQ(InventoryItem().level, 1);
  EXPECT_EQ(InventoryItem().rarity, R::Common);
}

}  // namespace

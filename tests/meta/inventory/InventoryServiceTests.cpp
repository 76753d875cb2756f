/*
 * Drives the inventory service from the caller's side and checks the three things a change leaves
 * behind: the items in memory, the text stored under "inventory_data", and the events and log
 * lines raised. A typical test boots the fixture, adds items, starts the trace and then acts, so
 * the trace holds just the events of the step under test. Seeded saves and level limits are set
 * before the boot, because the service starts from them. The service is reached through static
 * calls, and Relaunch starts it again over the same saved data.
 */
#include "meta/inventory/InventoryService.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "meta/inventory/ui/InventoryUIProvider.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using engine::Debug;
using engine::LogType;
using R = InventoryRarity;
using UI::InventoryUIProvider;

struct InventoryServiceTest : MetaFixture {};

TEST_F(InventoryServiceTest, TheFirstAddWritesTheRecordWithANewGuidAndAnnouncesIt) {
  Boot();
  Trace();
  Debug::ClearCapture();
  InventoryService::AddRandomItems(R::Common, 1);
  ASSERT_EQ(InventoryService::GetAllItems().size(), 1u);
  const std::string id = InventoryService::GetAllItems()[0].uniqueID;
  // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the fourth
  // with 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(id, std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))) << id;
  // The whole text is compared, so a renamed, added or reordered field shows up here; players'
  // existing saves depend on this form.
  EXPECT_EQ(Stored("inventory_data"), R"({"items":[{"id":"helmet_A","uniqueID":")" + id +
                                          R"(","level":1,"rarity":1,"isEquipped":false,"isNew":true}]})");
  EXPECT_EQ(Debug::Texts(LogType::Log), std::vector<std::string>{"Item added with uniqueID: " + id + "."});
  EXPECT_EQ(trace, std::vector<std::string>{"added " + id});

  // The caller's item carries the stored id; three more draws give three more ids.
  InventoryItem mine("boots_01", "old-id", 2, R::Rare);
  // AddItem writes to the caller's object: the id passed in is replaced by a new one and the item
  // is marked new, while level and rarity are kept.
  InventoryService::AddItem(mine);
  EXPECT_NE(mine.uniqueID, "old-id");
  EXPECT_TRUE(mine.isNew);
  EXPECT_EQ(InventoryService::GetItem(mine.uniqueID)->level, 2);
  InventoryService::AddRandomItems(R::Common, 3);
  std::set<std::string> ids;
  for (const InventoryItem& item : InventoryService::GetAllItems()) ids.insert(item.uniqueID);
  // 1 + 1 + 3 items were added. The set drops duplicates, so a size of 5 means that no id came up
  // twice.
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(trace.size(), 5u);

  // A rarity without a preset is logged and adds nothing.
  catalogue.presets.clear();
  // The preset lists are emptied before the relaunch, so the new service starts without them. The
  // five items come back from the save.
  launch->inventory->itemsPresets.clear();
  Relaunch();
  Debug::ClearCapture();
  InventoryService::AddRandomItems(R::Rare, 2);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "no item preset of rarity 3"));
  EXPECT_EQ(InventoryService::GetAllItems().size(), 5u);
}

TEST_F(InventoryServiceTest, EquippingASecondItemOfASlotReplacesTheFirstSilently) {
  Boot();
  const std::string a = Add("helmet_A"), b = Add("helmet_B"), gun = Add("gun_01");
  Trace();
  InventoryService::EquipItem(a, true);
  InventoryService::EquipItem(b, true);
  // No "unequipped a" stands between the two, so a listener must take an equip event as also
  // ending whatever was in that slot.
  EXPECT_EQ(Without("power"), (std::vector<std::string>{"equipped " + a, "equipped " + b}));
  ASSERT_EQ(InventoryService::GetEquippedItems().size(), 1u);
  EXPECT_EQ(InventoryService::GetEquippedItems()[0].uniqueID, b);
  EXPECT_FALSE(InventoryService::HasEquippedItem(a));

  trace.clear();
  InventoryService::EquipItem(gun, true);
  InventoryService::RecycleItem(gun);
  // Recycling an equipped item takes it off first, and listeners hear of that before the item is
  // reported as recycled.
  EXPECT_EQ(Without("power"), (std::vector<std::string>{"equipped " + gun, "unequipped " + gun, "recycled " + gun}));
  EXPECT_FALSE(InventoryService::HasItem(gun));
  EXPECT_EQ(Stored("inventory_data").find(gun), std::string::npos);

  // Ids that are not stored are refused with the red lines and raise nothing.
  trace.clear();
  Debug::ClearCapture();
  InventoryService::EquipItem("nobody", true);
  InventoryService::UnequipItem("nobody", true);
  InventoryService::RemoveItem("nobody");
  InventoryService::RecycleItem("nobody");
  EXPECT_TRUE(trace.empty());
  // The list is compared whole, so each call logs exactly one line. Recycling an unknown id gives
  // the same line as removing one.
  EXPECT_EQ(Debug::Texts(LogType::Log),
            (std::vector<std::string>{
                "<color=#FF0000>Something wrong: you're trying to equip item that doesn't exist in the inventory.</color>",
                "<color=#FF0000>Something wrong: you're trying to unequip item that doesn't exist in the inventory.</color>",
                "<color=#FF0000>Something wrong: you're trying to remove item from the inventory that doesn't exist.</color>",
                "<color=#FF0000>Something wrong: you're trying to remove item from the inventory that doesn't exist.</color>"}));
}

TEST_F(InventoryServiceTest, UpgradesArePaidFirstAndARefusedPaymentChangesNothing) {
  // The low maximum lets the test reach the top level in a few payments.
  catalogue.SetMaxLevel(R::Common, 5);
  Boot();
  const std::string id = Add("helmet_A");
  // GetItem returns a pointer into the service's own items, so this write changes the stored
  // item's level without payment. Level 2 is where the next upgrade costs 280.
  InventoryService::GetItem(id)->level = 2;
  Trace();

  // Balance 50 does not cover 280: refused, nothing changes.
  Resources().Add(ConsumableType::SoftCurrency, 50, "test");
  const std::string before = Stored("inventory_data");
  Debug::ClearCapture();
  // The refusal has to leave five things alone: the level, the balance, the saved text, the event
  // trace and, through the log line, the caller's knowledge of why.
  EXPECT_FALSE(InventoryService::UpgradeItem(id));
  EXPECT_EQ(InventoryService::GetItem(id)->level, 2);
  EXPECT_EQ(Resources().GetValue(ConsumableType::SoftCurrency), 50.0f);
  EXPECT_EQ(Stored("inventory_data"), before);
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(Debug::Contains("cannot be upgraded"));

  // Max upgrade with 50: nothing paid, still saved and announced with 0.
  EXPECT_EQ(InventoryService::MaxUpgradeItem(id), 0);
  EXPECT_EQ(trace, std::vector<std::string>{"upgraded " + id + " 0"});

  // Balance 900: 280 and 520 are paid, 800 is not affordable; the item ends at level 4.
  trace.clear();
  Resources().Add(ConsumableType::SoftCurrency, 850, "test");
  // The loop of payments is 900 - 280 = 620, then 620 - 520 = 100, which is short of 800. The
  // return value counts the levels gained.
  EXPECT_EQ(InventoryService::MaxUpgradeItem(id), 2);
  EXPECT_EQ(InventoryService::GetItem(id)->level, 4);
  EXPECT_EQ(Resources().GetValue(ConsumableType::SoftCurrency), 100.0f);
  // One event carries the count of 2; there is not one event for each level.
  EXPECT_EQ(trace, std::vector<std::string>{"upgraded " + id + " 2"});
  const auto& tallies = Resources().saveData.consumablesAnalyticsData;
  EXPECT_EQ(tallies.back().place, "inventory_item_upgrade");
  // The tally holds both payments together, 280 + 520 = 800.
  EXPECT_EQ(tallies.back().consumable.value, 800.0f);

  // One upgrade at level 4 costs 800; with 800 it goes to 5, which is the maximum.
  trace.clear();
  Resources().Add(ConsumableType::SoftCurrency, 700, "test");
  EXPECT_TRUE(InventoryService::UpgradeItem(id));
  EXPECT_EQ(InventoryService::GetItem(id)->level, 5);
  EXPECT_EQ(Resources().GetValue(ConsumableType::SoftCurrency), 0.0f);
  // With this much money a refusal can only be due to the maximum level.
  Resources().Add(ConsumableType::SoftCurrency, 100000, "test");
  EXPECT_FALSE(InventoryService::CanUpgradeItem(*InventoryService::GetItem(id)));
  EXPECT_FALSE(InventoryService::UpgradeItem(id));
  EXPECT_EQ(InventoryService::MaxUpgradeItem(id), 0);
  EXPECT_EQ(Resources().GetValue(ConsumableType::SoftCurrency), 100000.0f);
  // The refused UpgradeItem is absent here, while MaxUpgradeItem reports even when it gains 0
  // levels. Listeners must therefore cope with a count of 0.
  EXPECT_EQ(trace, (std::vector<std::string>{"upgraded " + id + " 1", "upgraded " + id + " 0"}));
}

TEST_F(InventoryServiceTest, OpeningAnItemClearsItsNewMarkThroughTheSelectRequest) {
  Boot();
  const std::string a = Add("helmet_A"), b = Add("boots_01");
  Trace();
  // The request is raised on the UI provider, not on the service: the service answers it because
  // it listens from the boot on.
  InventoryUIProvider::ItemSelectRequest(a);
  EXPECT_EQ(trace, std::vector<std::string>{"updated " + a});
  EXPECT_FALSE(InventoryService::IsNewItem(a));
  const uint64_t writes = engine::Prefs::WriteCount();
  InventoryUIProvider::ItemSelectRequest(a);  // not new any more: saved, nothing raised
  EXPECT_EQ(engine::Prefs::WriteCount(), writes + 1);
  InventoryUIProvider::ItemSelectRequest("");  // an empty equipment slot
  InventoryUIProvider::ItemSelectRequest("unknown");
  EXPECT_EQ(trace.size(), 1u);

  // The list holds copies of items, so the service has to find its own records by them for the
  // mark to go.
  InventoryService::UnmarkNewItems({*InventoryService::GetItem(b)});
  EXPECT_FALSE(InventoryService::IsNewItem(b));
  EXPECT_EQ(Stored("inventory_data").find("\"isNew\":true"), std::string::npos);
}

TEST_F(InventoryServiceTest, SavedItemsThatNoLongerFitTheCatalogueAreSetAsideButKept) {
  // Of the four records, "a" is sound, "b" has an unknown id, "c" has a rarity one past the top
  // rung 13, and "d" has a level that can be repaired.
  engine::Prefs::SetString("inventory_data", R"({"items":[)"
      R"({"id":"helmet_A","uniqueID":"a","level":3,"rarity":4,"isEquipped":true,"isNew":false},)"
      R"({"id":"retired_item","uniqueID":"b","level":1,"rarity":1,"isEquipped":false,"isNew":false},)"
      R"({"id":"boots_01","uniqueID":"c","level":1,"rarity":14,"isEquipped":false,"isNew":false},)"
      R"({"id":"gun_01","uniqueID":"d","level":0,"rarity":2,"isEquipped":false,"isNew":true}]})");
  Boot();
  EXPECT_TRUE(Debug::Contains(LogType::Error, "item b (\"retired_item\") is set aside: its id is not in the catalogue"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "item c (\"boots_01\") is set aside: its rarity 14 is not on the rarity ladder"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "item d has level 0; it reads as level 1"));
  // Only "a" and "d" are usable. A bad level is corrected in place, while a bad id or rarity takes
  // the item out of play.
  ASSERT_EQ(InventoryService::GetAllItems().size(), 2u);
  EXPECT_EQ(InventoryService::GetItem("d")->level, 1);
  EXPECT_GT(TotalPowerService::GetTotalPowerValue(), 1000);  // the equipped Epic helmet counts

  // The next save writes the set-aside items back after the readable ones.
  InventoryService::EquipItem("d", true);
  // Equipping "d" made the service save, so this text was written by the service and is no longer
  // the seeded one.
  const std::string saved = Stored("inventory_data");
  EXPECT_LT(saved.find(R"("uniqueID":"d")"), saved.find(R"("uniqueID":"b")"));
  // The set-aside record keeps its rarity of 14 unaltered, so no data is lost by loading and
  // saving it.
  EXPECT_NE(saved.find(R"({"id":"boots_01","uniqueID":"c","level":1,"rarity":14)"), std::string::npos);
}

TEST_F(InventoryServiceTest, EquippedItemsGiveTheirLevelAndRarityBonuses) {
  Boot();
  const std::string helmet = Add("helmet_A", R::Epic_2, 3);
  const std::string gun = Add("gun_01", R::Uncommon, 2);
  Add("boots_01", R::Legendary, 9);  // not equipped
  InventoryService::EquipItem(helmet, false);
  InventoryService::EquipItem(gun, false);
  std::vector<std::string> got;
  for (const StatModifier& m : InventoryService::GetEquippedItemsStatsModifiers())
    got.push_back(std::to_string(static_cast<int>(m.statType)) + ":" + std::to_string(m.value));
  // The helmet's entries come first, then the gun's. Each starts with its level modifier: 60 at
  // level 3 is 20 a level, 10 at level 2 is 5 a level. The rarity bonuses follow and add up along
  // the ladder: the Uncommon gun gives two, and the Epic_2 helmet gives the same two and two more.
  // The unequipped boots give nothing.
  EXPECT_EQ(got, (std::vector<std::string>{"1:60.000000", "1:50.000000", "2:5.000000", "25:1.100000", "5:0.020000",
                                           "30:10.000000", "1:50.000000", "2:5.000000"}));
}

TEST_F(InventoryServiceTest, UnlocksOnceWhenTheSavedLevelPassesTheGate) {
  struct Case {
    const char* feature;
    int lockedAt;
    std::function<bool()> isAvailable;
    engine::Event<>* onAvailable;
  };
  const Case cases[] = {
      {"inventory", 2, [] { return InventoryService::IsAvailable(); }, &InventoryService::OnAvailable},
      {"talents", 1, [] { return TalentService::IsAvailable(); }, &TalentService::OnAvailable},
      {"shop", 3, [] { return ShopService::IsAvailable(); }, &ShopService::OnAvailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    // The level is saved before the launch, so that the services are created while the feature is
    // still locked.
    SetSavedLevel(c.lockedAt);
    if (launch) {
      Relaunch();
    } else {
      Boot();
    }
    int raised = 0;
    // Subscribed after the launch, so the count covers only the level changes below.
    engine::Subscription s = c.onAvailable->Subscribe([&] { ++raised; });
    EXPECT_FALSE(c.isAvailable());
    Saved().gameLevelIndex.SetValue(c.lockedAt + 1);
    EXPECT_TRUE(c.isAvailable());
    // A second rise past the gate must not announce the feature again. For the inventory the
    // levels run 2, 3, 4, and only the step to 3 raises the event.
    Saved().gameLevelIndex.SetValue(c.lockedAt + 2);
    EXPECT_EQ(raised, 1);
  }
  // Already past every gate at creation: open at once.
  SetSavedLevel(4);
  Relaunch();
  EXPECT_TRUE(InventoryService::IsAvailable() && TalentService::IsAvailable() && ShopService::IsAvailable());
}

}  // namespace

/*
 * Checks the merging of items from the bare result rule up to the stored inventory. GetMergeResult
 * turns a list of items into a preview, IsItemValidToMerge decides whether a candidate may join a
 * selection, and MergeItems replaces stored items by the result. InventoryMergeHelper holds the
 * selection that leads to a merge, and GetCandidates lists what can be picked. The inventory calls
 * are static and work on the services that Boot starts, so tests boot before adding items, and
 * call Trace after their setup to keep its events out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/craft/InventoryMergeHelper.h"
#include "meta/craft/InventoryMergeItemViewFactory.h"
#include "meta/craft/InventoryMergeItemsLayout.h"
#include "platform/engine/GameObject.h"
#include "tests/meta/MetaFixture.h"

namespace {

using namespace metatest;
using Core::InventorySystem::Craft::InventoryMergeHelper;
using Core::InventorySystem::Craft::InventoryMergeItemViewFactory;
using engine::Debug;
using engine::LogType;
using R = InventoryRarity;

// Builds a loose item that is in no inventory, unlike the fixture's Add, which stores the item and
// returns its unique id.
InventoryItem Item(const std::string& id, R rarity, int level = 1, const std::string& uniqueID = "") {
  return InventoryItem(id, uniqueID, level, rarity);
}

struct MergeTest : MetaFixture {};

// Runs without Boot, as the result depends on the items passed in. The first item sets the rung:
// Epic_1 with two Epics gives Epic_2, one step above Epic_1. A lone Rare still gives Epic, so the
// number of items is not part of this rule; Mythical has no rung above it, which gives None.
TEST_F(MergeTest, TheResultClimbsOneRungKeepsTheFirstIdAndTheHighestLevel) {
  struct Case {
    std::vector<R> rarities;
    R result;
  };
  const Case cases[] = {
      {{R::Common, R::Common, R::Common}, R::Uncommon},       {{R::Uncommon, R::Uncommon, R::Uncommon}, R::Rare},
      {{R::Rare, R::Rare, R::Rare}, R::Epic},                 {{R::Epic, R::Epic, R::Epic}, R::Epic_1},
      {{R::Epic_1, R::Epic, R::Epic}, R::Epic_2},             {{R::Epic_2, R::Epic, R::Epic}, R::Epic_3},
      {{R::Epic_3, R::Epic, R::Epic}, R::Legendary},          {{R::Legendary, R::Legendary, R::Legendary}, R::Legendary_1},
      {{R::Legendary_1, R::Legendary, R::Legendary}, R::Legendary_2},
      {{R::Legendary_3, R::Legendary, R::Legendary}, R::Legendary_4},
      {{R::Legendary_4, R::Legendary, R::Legendary}, R::Mythical},
      {{R::Rare}, R::Epic},                                   {{R::Mythical}, R::None},
  };
  for (const Case& c : cases) {
    std::vector<InventoryItem> items;
    for (R r : c.rarities) items.push_back(Item("helmet_A", r));
    const InventoryItem result = InventoryService::GetMergeResult(items);
    EXPECT_EQ(result.rarity, c.result) << static_cast<int>(c.rarities.front());
  }
  // The inputs differ so that the fields show their source: the id and the climb from Epic_2 to
  // Epic_3 come from the first item, level 9 is the highest of 7, 9 and 3, and the uniqueID is a
  // fixed placeholder.
  const InventoryItem preview = InventoryService::GetMergeResult(
      {Item("helmet_A", R::Epic_2, 7, "x"), Item("helmet_B", R::Epic, 9, "y"), Item("helmet_B", R::Epic, 3, "z")});
  EXPECT_EQ(preview.id, "helmet_A");
  EXPECT_EQ(preview.level, 9);
  EXPECT_EQ(preview.rarity, R::Epic_3);
  EXPECT_EQ(preview.uniqueID, "temp_item_merge_result");
  EXPECT_FALSE(preview.isEquipped || preview.isNew);
  EXPECT_EQ(InventoryService::GetMergeResult({}).rarity, R::None);
}

TEST_F(MergeTest, TheHandMergeRule) {
  Boot();
  const InventoryItem commonA = Item("helmet_A", R::Common), commonB = Item("helmet_B", R::Common);
  const InventoryItem epic1X = Item("helmet_A", R::Epic_1), epicY = Item("helmet_B", R::Epic);
  struct Case {
    const char* name;
    std::vector<InventoryItem> selection;
    InventoryItem candidate;
    bool valid;
  };
  // A Common selection needs the same id and rarity. With Epic_1 selected, the material is the
  // main rarity, Epic, of the same type, so helmet_B fits while a second Epic_1 does not. Three
  // items fill the selection, and Mythical is refused even as the first pick.
  const Case cases[] = {
      {"same id and rarity", {commonA}, Item("helmet_A", R::Common), true},
      {"other id", {commonA}, commonB, false},
      {"other rarity", {commonA}, Item("helmet_A", R::Uncommon), false},
      {"main rarity of the sub-rarity, same type", {epic1X}, epicY, true},
      {"a second copy of the sub-rarity item", {epic1X}, Item("helmet_A", R::Epic_1), false},
      {"main rarity but another type", {epic1X}, Item("boots_01", R::Epic), false},
      {"three selected", {commonA, commonA, commonA}, commonA, false},
      {"Mythical candidate", {}, Item("helmet_A", R::Mythical), false},
      {"Mythical candidate with a selection", {Item("helmet_A", R::Legendary_4)}, Item("helmet_A", R::Mythical), false},
      {"empty selection", {}, Item("gun_01", R::Legendary_2), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InventoryMergeItemsLayout::IsItemValidToMerge(c.candidate, c.selection), c.valid) << c.name;
}

TEST_F(MergeTest, AMergeLeavesAndArrivesInOneSaveThenAnnouncesInOrder) {
  Boot();
  const std::string a = Add("helmet_A"), b = Add("helmet_A", R::Common, 4), c = Add("helmet_A");
  const std::string keep = Add("boots_01");
  // The equipped item is the second of the three and has level 4, so the result must take both
  // from an item other than the first.
  InventoryService::EquipItem(b, false);
  Trace();
  std::vector<std::string> saves;
  engine::Subscription saved = Core::Infrastructure::Saves::SaveLoadSystem::OnSaved.Subscribe(
      [&](const std::string& key, const std::string& json, bool cloud) {
        saves.push_back(key + (cloud ? " cloud" : ""));
        if (key == "inventory_data") {
          EXPECT_EQ(json.find(a), std::string::npos) << "saved before the items left";
        }
      });
  // Listeners see the finished inventory at every step.
  std::vector<size_t> sizes;
  // Four items less the three merged plus the result make 2, so the removal and the addition are
  // both done before the first event, the unequip.
  engine::Subscription seen = InventoryService::OnItemUnequipped.Subscribe(
      [&](const std::string&) { sizes.push_back(InventoryService::GetAllItems().size()); });

  const std::string result = InventoryService::MergeItems(
      {*InventoryService::GetItem(a), *InventoryService::GetItem(b), *InventoryService::GetItem(c)});
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(Without("power"), (std::vector<std::string>{"unequipped " + b, "added " + result, "equipped " + result,
                                                        "merged " + result}));
  EXPECT_EQ(saves, std::vector<std::string>{"inventory_data cloud"});
  EXPECT_EQ(sizes, std::vector<size_t>{2});
  const InventoryItem* merged = InventoryService::GetItem(result);
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->rarity, R::Uncommon);
  EXPECT_EQ(merged->level, 4);
  EXPECT_TRUE(merged->isEquipped && merged->isNew);
  const std::string stored = Stored("inventory_data");
  for (const std::string& gone : {a, b, c}) {
    EXPECT_EQ(stored.find(gone), std::string::npos);
  }
  EXPECT_NE(stored.find(keep), std::string::npos);
  // The total power counted the change once, against the total before the merge.
  EXPECT_EQ(trace.back(), "merged " + result);
  EXPECT_EQ(TotalPowerService::GetTotalPowerValue(), 1000 + TotalPowerService::GetItemPower(*merged));

  // Without an equipped item the result is not equipped and no equip events come.
  trace.clear();
  const std::string d = Add("gun_01"), e = Add("gun_01"), f = Add("gun_01");
  trace.clear();
  const std::string second = InventoryService::MergeItems(
      {*InventoryService::GetItem(d), *InventoryService::GetItem(e), *InventoryService::GetItem(f)});
  // The whole trace is compared, power entries included: an unequipped result leaves the total
  // alone, so no power event may appear.
  EXPECT_EQ(trace, (std::vector<std::string>{"added " + second, "merged " + second}));
  EXPECT_FALSE(InventoryService::GetItem(second)->isEquipped);
}

// The refusals are an id that is not stored, the same item passed twice, a Mythical with no rung
// above it, and an empty list. A refusal must come before anything is removed, or items would be
// lost without a result.
TEST_F(MergeTest, AMergeThatCannotCompleteChangesNothing) {
  Boot();
  const std::string a = Add("helmet_A"), b = Add("helmet_A"), myth = Add("helmet_A", R::Mythical);
  Trace();
  const std::string before = Stored("inventory_data");
  // The write counter catches a save of identical text, which comparing the stored record would
  // miss.
  const uint64_t writes = engine::Prefs::WriteCount();
  const InventoryItem itemA = *InventoryService::GetItem(a), itemB = *InventoryService::GetItem(b);
  EXPECT_EQ(InventoryService::MergeItems({itemA, itemB, Item("helmet_A", R::Common, 1, "not-stored")}), "");
  EXPECT_EQ(InventoryService::MergeItems({itemA, itemA, itemB}), "");
  EXPECT_EQ(InventoryService::MergeItems({*InventoryService::GetItem(myth)}), "");
  EXPECT_EQ(InventoryService::MergeItems({}), "");
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(engine::Prefs::WriteCount(), writes);
  EXPECT_EQ(Stored("inventory_data"), before);
  EXPECT_EQ(InventoryService::GetAllItems().size(), 3u);
}

TEST_F(MergeTest, TheSelectionHelperTogglesItemsAndPreviewsTheResult) {
  Boot();
  const std::string a = Add("helmet_A", R::Rare, 5), b = Add("helmet_A", R::Rare), c = Add("helmet_A", R::Rare);
  const std::string myth = Add("helmet_A", R::Mythical);
  auto* helper = engine::GameObject::Create("Merge")->AddComponent<InventoryMergeHelper>();
  std::vector<std::string> updates;
  // The result pointer is null once the selection is empty, recorded as none. Otherwise 4 L5 x2
  // means a result of rarity 4 (Epic) and level 5 from two selected items.
  engine::Subscription s = helper->OnItemsUpdated.Subscribe([&](const InventoryItem* result, const std::vector<InventoryItem>& items) {
    updates.push_back(result ? std::to_string(static_cast<int>(result->rarity)) + " L" + std::to_string(result->level) + " x" +
                                   std::to_string(items.size())
                             : "none x" + std::to_string(items.size()));
  });
  auto selected = [&] {
    std::vector<std::string> ids;
    for (const InventoryItem& i : helper->selectedItems) ids.push_back(i.uniqueID);
    return ids;
  };
  helper->SelectItem(a);
  helper->SelectItem(b);
  helper->SelectItem(c);
  helper->SelectItem(b);
  EXPECT_EQ(selected(), (std::vector<std::string>{a, c}));
  helper->SelectItem(myth);
  helper->SelectItem("not-stored");
  // Selecting a again removes the first item, and c goes with it: the selection ends empty rather
  // than holding c alone.
  helper->SelectItem(a);
  EXPECT_TRUE(selected().empty());
  // Seven calls give five updates, as the Mythical and the unknown id raise none. Level 5 comes
  // from a.
  EXPECT_EQ(updates, (std::vector<std::string>{"4 L5 x1", "4 L5 x2", "4 L5 x3", "4 L5 x2", "none x0"}));

  helper->SelectItem(a);
  helper->SelectItem(b);
  helper->SelectItem(c);
  EXPECT_TRUE(helper->IsItemAlreadySelected(*InventoryService::GetItem(b)));
  // A merge listener that clears the helper (as the merge screen does) cannot cut the merge short.
  engine::Subscription clear = InventoryService::OnItemAdded.Subscribe([&](const std::string&) { helper->Clear(); });
  const std::string result = helper->MergeItems();
  ASSERT_FALSE(result.empty());
  EXPECT_EQ(InventoryService::GetItem(result)->rarity, R::Epic);
  EXPECT_TRUE(helper->selectedItems.empty());
  EXPECT_EQ(InventoryService::GetAllItems().size(), 2u);
}

// The order follows the enum's value, not the merge ladder: Epic_1 comes before Legendary although
// it sits below it on the ladder. Rarity outranks level, so the Epic of level 20 follows the
// Legendary of level 9.
TEST_F(MergeTest, CandidatesAreFilteredByTabAndOrderedByRarityValueThenLevel) {
  Boot();
  const std::string legendary = Add("helmet_A", R::Legendary, 9), epic1 = Add("helmet_B", R::Epic_1, 1);
  const std::string epic = Add("boots_01", R::Epic, 20), rare4 = Add("helmet_A", R::Rare, 4);
  const std::string rare7 = Add("gun_01", R::Rare, 7), rare4b = Add("boots_01", R::Rare, 4);
  InventoryService::EquipItem(rare7, false);  // equipped items are candidates too
  auto ids = [](const std::vector<InventoryItem>& items) {
    std::vector<std::string> out;
    for (const InventoryItem& i : items) out.push_back(i.uniqueID);
    return out;
  };
  using T = InventoryItemType;
  // rare4 and rare4b tie on both keys and come out in the order they were added.
  EXPECT_EQ(ids(InventoryMergeItemViewFactory::GetCandidates(T::None)),
            (std::vector<std::string>{epic1, legendary, epic, rare7, rare4, rare4b}));
  // Equipment leaves out the weapon rare7 and keeps the head and boots items.
  EXPECT_EQ(ids(InventoryMergeItemViewFactory::GetCandidates(T::Equipment)),
            (std::vector<std::string>{epic1, legendary, epic, rare4, rare4b}));
  EXPECT_EQ(ids(InventoryMergeItemViewFactory::GetCandidates(T::Weapon)), std::vector<std::string>{rare7});
  EXPECT_EQ(ids(InventoryMergeItemViewFactory::GetCandidates(T::Boots)), (std::vector<std::string>{epic, rare4b}));
}

}  // namespace

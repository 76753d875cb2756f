// The merge screen and the merge-complete pop-up on the shipped templates: a merge made by hand
// with clicks, the hint, the info block and the locked candidates for a plain and a sub-rarity
// first item, tab switches dropping the selection, and the pop-ups standing one above another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/craft/InventoryMergeScreen.h"
#include "tests/meta/inventory/ui/InventoryScreensFixture.h"

namespace {

using namespace inventoryui;
using R = InventoryRarity;

const std::string Candidates = Merge + "Grid";
const std::string Slots = Merge + "Merge/";

class MergeScreenTest : public InventoryScreensFixture {
 protected:
  void OpenMergeScreen() {
    ShowInventory();
    ASSERT_EQ(Click(Screen + "MergeButton"), "");
    RunFor(0.5);
    ASSERT_NE(InventoryUIProvider::mergeScreen.Get(), nullptr);
  }
  static std::string Pick(const std::string& uniqueID) {
    return Click(CardPath(Candidates, uniqueID) + "/Content/SelectButton");
  }
  static std::string SlotMarks(const std::string& slot) { return Marks(Slots + slot + "/Card"); }
};

TEST_F(MergeScreenTest, AnEmptyInventoryOpensOnTheStartHintWithTheMergeButtonOff) {
  Open();
  OpenMergeScreen();
  EXPECT_TRUE(Cards(Candidates).empty());
  EXPECT_TRUE(ActiveAt(Merge + "Hint/Start"));
  EXPECT_FALSE(ActiveAt(Merge + "Hint/Require"));
  EXPECT_FALSE(Interactable(Merge + "MergeButton"));
  EXPECT_TRUE(ActiveAt(Merge + "Info/Removed"));
  for (const char* slot : {"Result", "Slot1", "Slot2", "Slot3"}) EXPECT_TRUE(ActiveAt(Slots + slot + "/Empty")) << slot;
}

TEST_F(MergeScreenTest, AMergeByHandReplacesTheThreeItemsAndClearsTheScreen) {
  Open();
  const std::string a1 = Add("helmet_A", R::Common, 2);
  const std::string a2 = Add("helmet_A", R::Common, 5);
  const std::string a3 = Add("helmet_A", R::Common, 1);
  const std::string b = Add("helmet_B", R::Common, 1);
  const std::string boots = Add("boots_01", R::Uncommon, 1);
  InventoryService::EquipItem(a3, false);  // worn items are candidates too
  int popups = 0;
  subs += InventoryUIProvider::OnMergeCompleted.Subscribe([&] { ++popups; });
  OpenMergeScreen();
  EXPECT_EQ(Cards(Candidates), (std::vector<std::string>{boots, a2, a1, a3, b}));

  ASSERT_EQ(Pick(a1), "");
  // The first pick: the result previews Uncommon, slot 1 holds it, the others ask for the same item.
  EXPECT_EQ(Find(Slots + "Result")->GetComponentInChildren<InventoryItemView>(true)->UniqueID(), "temp_item_merge_result");
  EXPECT_EQ(SlotMarks("Slot1"), "B");
  EXPECT_EQ(SlotMarks("Slot2"), "O");
  EXPECT_EQ(TextAt(Merge + "Hint/Require"), "Add 2 more <color=#B3B3B3>Common</color> ");  // the catalogue has no titles
  EXPECT_EQ(TextAt(Merge + "Info/Added/OldMax"), "10");
  EXPECT_TRUE(ActiveAt(Merge + "Info/Added/Bonus"));
  EXPECT_EQ(TextAt(Merge + "Info/Added/Bonus/StatName"), "Armor");
  EXPECT_EQ(TextAt(Merge + "Info/Added/Bonus/StatValue"), "+5.0");
  // Candidates: the pick selected, the same item free, everything else locked and not clickable.
  EXPECT_EQ(Marks(CardPath(Candidates, a1)), "OCB");
  EXPECT_EQ(Marks(CardPath(Candidates, a2)), "B");
  EXPECT_EQ(Marks(CardPath(Candidates, b)), "OL");
  EXPECT_NE(Pick(b), "");
  EXPECT_FALSE(Interactable(Merge + "MergeButton"));

  ASSERT_EQ(Pick(a2), "");
  ASSERT_EQ(Pick(a3), "");
  EXPECT_TRUE(ActiveAt(Merge + "Hint/Merge"));
  EXPECT_TRUE(Interactable(Merge + "MergeButton"));
  EXPECT_EQ(Marks(CardPath(Candidates, boots)), "OL");  // a fourth can never join

  trace.clear();
  Trace();
  ASSERT_EQ(Click(Merge + "MergeButton"), "");
  trace = Without("power");
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[0], "unequipped " + a3);
  const std::string result = trace[1].substr(6);
  EXPECT_EQ(trace, (std::vector<std::string>{"unequipped " + a3, "added " + result, "equipped " + result, "merged " + result}));
  EXPECT_EQ(InventoryService::GetItem(result)->rarity, R::Uncommon);
  EXPECT_EQ(InventoryService::GetItem(result)->level, 5);
  for (const std::string& gone : {a1, a2, a3}) EXPECT_FALSE(InventoryService::HasItem(gone));
  // Back to the start: the result is listed, nothing selected, the button off, no pop-up.
  EXPECT_EQ(Cards(Candidates), (std::vector<std::string>{result, boots, b}));
  EXPECT_FALSE(Interactable(Merge + "MergeButton"));
  EXPECT_TRUE(ActiveAt(Merge + "Hint/Start"));
  RunFor(1.0);
  EXPECT_EQ(LayerChildrenCount(), 1u);
  EXPECT_EQ(popups, 0);
}

TEST_F(MergeScreenTest, ASubRarityFirstPickAsksForItsMainRarityAndDeselectingTheFirstPickEmptiesAll) {
  Open();
  const std::string x = Add("helmet_A", R::Epic_1, 3);
  const std::string y = Add("helmet_B", R::Epic, 2);
  const std::string z = Add("helmet_A", R::Epic, 1);
  const std::string boots = Add("boots_01", R::Epic, 1);
  OpenMergeScreen();
  ASSERT_EQ(Pick(x), "");
  EXPECT_EQ(TextAt(Merge + "Hint/Require"), "Add 2 more <color=#A64DE6>Epic</color> helmet items");
  EXPECT_FALSE(ActiveAt(Merge + "Info/Added/Bonus"));  // the preview is Epic_2, a sub-rarity
  EXPECT_EQ(Marks(CardPath(Candidates, y)), "B");
  EXPECT_EQ(Marks(CardPath(Candidates, z)), "B");
  EXPECT_EQ(Marks(CardPath(Candidates, boots)), "OL");
  // The empty slots show the first item at the main rarity.
  auto* empty = Find(Slots + "Slot2")->GetComponentInChildren<InventoryItemView>(true);
  EXPECT_EQ(empty->UniqueID(), x);

  ASSERT_EQ(Pick(y), "");
  ASSERT_EQ(Click(Slots + "Slot1/Card/Content/SelectButton"), "");  // the first pick again
  EXPECT_TRUE(ActiveAt(Merge + "Hint/Start"));
  EXPECT_EQ(Marks(CardPath(Candidates, y)), "B");
  EXPECT_TRUE(ActiveAt(Slots + "Slot1/Empty"));

  // A tab switch drops the selection.
  ASSERT_EQ(Pick(x), "");
  ASSERT_EQ(Pick(z), "");
  ASSERT_EQ(Click(Merge + "Tabs/AllTab"), "");
  EXPECT_TRUE(ActiveAt(Merge + "Hint/Start"));
  EXPECT_EQ(Marks(CardPath(Candidates, y)), "B");
  EXPECT_FALSE(Interactable(Merge + "MergeButton"));
}

TEST_F(MergeScreenTest, MergeCompletePopUpsStandTogetherAndEachSignalsOnceItIsGone) {
  Open();
  const std::string a = Add("helmet_A");
  const std::string b = Add("boots_01");
  int completed = 0;
  subs += InventoryUIProvider::OnMergeCompleted.Subscribe([&] { ++completed; });
  InventoryUIProvider::ShowMergeComplete(a);
  InventoryUIProvider::ShowMergeComplete(b);
  RunFor(0.5);
  ASSERT_EQ(LayerChildrenCount(), 2u);
  engine::Transform* layer = container->registeredUIParentsByOrder.at(2);
  engine::GameObject* first = layer->GetChild(0)->gameObject();
  engine::GameObject* second = layer->GetChild(1)->gameObject();  // registered last: on top
  auto card = [](engine::GameObject* popup) {
    return popup->FindChild("Content/Window/Card")->GetComponentInChildren<InventoryItemView>();
  };
  EXPECT_EQ(card(first)->UniqueID(), a);
  EXPECT_EQ(card(second)->UniqueID(), b);
  EXPECT_EQ(Marks(card(second)->gameObject()->Path()), "B");  // no new mark
  EXPECT_FALSE(engine::EventSystem::Click(first->FindChild("Content/Window/CloseButton")).clicked);  // covered
  ASSERT_TRUE(engine::EventSystem::Click(second->FindChild("Content/Window/CloseButton")).clicked);
  EXPECT_EQ(completed, 0);
  RunFor(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(LayerChildrenCount(), 1u);
  ASSERT_TRUE(engine::EventSystem::Click(first->FindChild("Content/Window/CloseButton")).clicked);
  RunFor(0.5);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(LayerChildrenCount(), 0u);
}

}  // namespace

// The item panel and the recycle panel on the shipped templates: the cost line against the
// balance, the upgrade buttons and the maximum-level look, the level bar and the rarity rows,
// upgrading, equipping and recycling from the panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/inventory/ui/InventoryItemPanel.h"
#include "meta/inventory/ui/InventoryItemRarityBar.h"
#include "platform/engine/ui/Image.h"
#include "tests/meta/inventory/ui/InventoryScreensFixture.h"

namespace {

using namespace inventoryui;
using Core::InventorySystem::Inventory::UI::InventoryItemRarityBar;
using R = InventoryRarity;

// Reads Panel while globals are being initialised. That works because the header defines Panel
// earlier in this translation unit.
const std::string Lines = Panel + "Costs/Lines";

// Works the panel mostly by clicking live objects, so a button that is missing, covered or
// switched off fails at the click, with the reason as the message.
class ItemPanelTest : public InventoryScreensFixture {
 protected:
  /// Opens the panel of a new item through its card in the grid.
  std::string OpenPanelOf(const std::string& id, R rarity = R::Common, int level = 1) {
    // The item has to exist before the inventory is shown, because the panel is opened through the
    // item's card in the grid.
    const std::string uniqueID = Add(id, rarity, level);
    ShowInventory();
    // EXPECT is used because a fatal gtest assertion returns void and cannot stand in a method
    // that returns a string. After a failed click the test therefore runs on, and the later checks
    // fail too.
    EXPECT_EQ(Click(CardPath(Screen + "Grid", uniqueID) + "/Content/SelectButton"), "");
    RunFor(0.5);
    return uniqueID;
  }
  // Gives the texts of the live cost lines in sibling order. A missing Lines object and one
  // without live lines both give an empty list, so tests that care about the difference also check
  // ActiveAt(Lines).
  static std::vector<std::string> CostTexts() {
    std::vector<std::string> texts;
    engine::GameObject* lines = Find(Lines);
    if (lines == nullptr) return texts;
    for (size_t i = 0; i < lines->transform()->childCount(); ++i) {
      engine::GameObject* line = lines->transform()->GetChild(i)->gameObject();
      // Lines that are already destroyed can still be listed as children, and counting them would
      // mix old costs with the current ones.
      if (!line->IsDestroyed()) texts.push_back(line->FindChild("Text")->GetComponent<engine::Text>()->text);
    }
    return texts;
  }
  // Call it only while the panel is open, since the lookup is used without a null check.
  static float Fill() { return Find(Panel + "LevelBar/Fill")->GetComponent<engine::Image>()->fillAmount(); }
};

// Two parts of the panel refresh at different moments. The buttons and their glow react to the
// balance itself, while the cost text is written only by a redraw.
TEST_F(ItemPanelTest, TheCostLineAndButtonsFollowTheBalanceAndTheLineWaitsForTheNextRedraw) {
  Open();
  Resources().Add(ConsumableType::SoftCurrency, 120.4f, "test");
  // Set before the panel opens, because the cost lines are filled in when it is drawn. A single
  // entry gives a single line to compare.
  catalogue.cost->remoteData.resourcesCostData = {{"Soft", ConsumableType::SoftCurrency, 150, 1, 0}};
  OpenPanelOf("helmet_A", R::Common, 2);

  // The balance is shown rounded up: 120.4 reads 121. It is red because it falls short of 150.
  EXPECT_EQ(CostTexts(), std::vector<std::string>{"<color=red>121</color> / 150"});
  EXPECT_FALSE(Interactable(Panel + "UpgradeButton"));
  EXPECT_FALSE(Interactable(Panel + "MaxUpgradeButton"));
  EXPECT_FALSE(ActiveAt(Panel + "UpgradeButton/Glow"));
  EXPECT_TRUE(ActiveAt(Lines));
  EXPECT_FALSE(ActiveAt(Panel + "Costs/MaxLevel"));

  // Exactly the price, so this also pins that a balance equal to the cost is enough. No frame is
  // stepped before the checks, so the buttons must change within this call.
  Resources().SetValue(ConsumableType::SoftCurrency, 150, "test");
  EXPECT_TRUE(Interactable(Panel + "UpgradeButton"));
  EXPECT_TRUE(Interactable(Panel + "MaxUpgradeButton"));
  EXPECT_TRUE(ActiveAt(Panel + "MaxUpgradeButton/Glow"));
  EXPECT_EQ(CostTexts(), std::vector<std::string>{"<color=red>121</color> / 150"});  // until the next redraw
  InventoryUIProvider::itemPanel->Redraw(InventoryUIProvider::itemPanel->UniqueID());
  EXPECT_EQ(CostTexts(), std::vector<std::string>{"150 / 150"});
}

// The level text is not clamped but the bar is: level 12 of 10 reads "Level 12/10" with a fill of
// 1.0, while level 4 gives 4 / 10 = 0.4.
TEST_F(ItemPanelTest, AtOrAboveTheMaximumLevelThePanelShowsTheMaximumLook) {
  Open();
  // Plenty of currency, so that a disabled upgrade button can only come from the level and not
  // from the cost.
  Resources().Add(ConsumableType::SoftCurrency, 100000, "test");
  struct Case {
    int level;
    std::string levelText;
    float fill;
  };
  for (const Case& c : std::vector<Case>{{10, "Level 10/10", 1.0f}, {12, "Level 12/10", 1.0f}, {4, "Level 4/10", 0.4f}}) {
    const std::string id = Add("boots_01", R::Rare, c.level);
    InventoryUIProvider::ShowItemPanel(id);
    RunFor(0.5);
    const bool max = c.level >= 10;
    EXPECT_EQ(ActiveAt(Panel + "Costs/MaxLevel"), max) << c.level;
    EXPECT_EQ(ActiveAt(Lines), !max) << c.level;
    EXPECT_EQ(CostTexts().empty(), max) << c.level;
    EXPECT_EQ(Interactable(Panel + "UpgradeButton"), !max) << c.level;
    EXPECT_EQ(TextAt(Panel + "LevelBar/Text"), c.levelText);
    EXPECT_FLOAT_EQ(Fill(), c.fill) << c.level;
    InventoryUIProvider::HideItemPanel();
    // Lets the hide animation end, so that the paths in the next round find the new panel and not
    // the one that is leaving.
    RunFor(0.5);
  }
}

// The item gains 20 Health a level, so one upgrade from level 3 to 4 takes the stat from +60.0 to
// +80.0 and the bar to 0.4.
TEST_F(ItemPanelTest, UpgradingFromThePanelRedrawsItAndReplaysTheShine) {
  Open();
  Resources().Add(ConsumableType::SoftCurrency, 100000, "test");
  const std::string id = OpenPanelOf("helmet_A", R::Rare, 3);
  EXPECT_EQ(TextAt(Panel + "StatName"), "Health");
  EXPECT_EQ(TextAt(Panel + "StatValue"), "+60.0");
  // Fetched before the upgrade and read after it, so the redraw has to keep the same Fill object
  // and not build a new one.
  auto* shine = Find(Panel + "LevelBar/Fill")->GetComponent<ui_effects::Shine>();

  ASSERT_EQ(Click(Panel + "UpgradeButton"), "");
  EXPECT_EQ(InventoryService::GetItem(id)->level, 4);
  EXPECT_EQ(TextAt(Panel + "LevelBar/Text"), "Level 4/10");
  EXPECT_FLOAT_EQ(Fill(), 0.4f);
  EXPECT_EQ(TextAt(Panel + "StatValue"), "+80.0");
  // The two waits sample the sweep in its middle, at 0.3 s, and after its end, at 1.3 s.
  RunFor(0.3);
  EXPECT_GT(shine->effectFactor, 0.0f);  // the sweep runs
  RunFor(1.0);
  EXPECT_EQ(shine->effectFactor, 0.0f);  // and is set back at its end
  EXPECT_NE(InventoryUIProvider::itemPanel.Get(), nullptr);  // the panel stays

  ASSERT_EQ(Click(Panel + "MaxUpgradeButton"), "");
  EXPECT_EQ(InventoryService::GetItem(id)->level, 10);
  EXPECT_TRUE(ActiveAt(Panel + "Costs/MaxLevel"));
  EXPECT_FALSE(Interactable(Panel + "UpgradeButton"));
  // The fixture resets the haptics in SetUp, so the count holds this test's taps alone.
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 3u);  // the card, then each button
}

// A Rare item unlocks Common, Uncommon and Rare. Locking does not hide a bonus: Epic is locked and
// still names its stat, whereas Legendary has no bonus left and shows two empty texts.
TEST_F(ItemPanelTest, TheRarityRowsUnlockUpToTheItemsRungAndAMissingBonusShowsNothing) {
  Open();
  // No bonus for the Legendary rung of the rarity stat.
  catalogue.upgrades->remoteData.rarityUpgradeData.pop_back();
  OpenPanelOf("helmet_A", R::Rare, 1);
  struct Row {
    const char* name;
    bool unlocked;
    const char* info;
    const char* value;
  };
  for (const Row& r : std::vector<Row>{{"Common", true, "Health", "+50.0"},
                                       {"Uncommon", true, "Armor", "+5.0"},
                                       {"Rare", true, "Speed", "+10.0%"},
                                       {"Epic", false, "Critical", "+0.0"},
                                       {"Legendary", false, "", ""}}) {
    const std::string row = Panel + "Rarity/" + r.name;
    EXPECT_EQ(Find(row)->GetComponent<InventoryItemRarityBar>()->IsUnlocked(), r.unlocked) << r.name;
    EXPECT_EQ(ActiveAt(row + "/Unlocked"), r.unlocked) << r.name;
    EXPECT_EQ(ActiveAt(row + "/Locked"), !r.unlocked) << r.name;
    EXPECT_EQ(TextAt(row + "/Info"), r.info) << r.name;
    EXPECT_EQ(TextAt(row + "/Value"), r.value) << r.name;
  }
  EXPECT_EQ(TextAt(Panel + "Rarity/Title"), "Rare");
}

// Equipping takes effect inside the click, but the panel leaves later. The slot and the grid are
// checked before any frame is stepped, and the hide event is expected only once the animation has
// ended.
TEST_F(ItemPanelTest, EquippingFromThePanelClosesItAfterItsAnimationAndMovesTheItemToItsSlot) {
  Open();
  int hides = 0;
  subs += InventoryUIProvider::OnItemPanelHide.Subscribe([&] { ++hides; });
  const std::string id = OpenPanelOf("helmet_A");
  ASSERT_EQ(Click(Panel + "EquipButton"), "");
  EXPECT_TRUE(InventoryService::HasEquippedItem(id));
  EXPECT_EQ(Cards(Screen + "Slots/Head/Item"), std::vector<std::string>{id});
  EXPECT_TRUE(Cards(Screen + "Grid").empty());
  EXPECT_NE(InventoryUIProvider::itemPanel.Get(), nullptr);  // still hiding
  EXPECT_EQ(hides, 0);
  RunFor(0.5);
  EXPECT_EQ(InventoryUIProvider::itemPanel.Get(), nullptr);
  EXPECT_EQ(hides, 1);

  // Open again from the slot: it now offers to take the item off.
  ASSERT_EQ(Click(Screen + "Slots/Head/SelectButton"), "");
  RunFor(0.5);
  EXPECT_TRUE(ActiveAt(Panel + "UnequipButton"));
  EXPECT_FALSE(ActiveAt(Panel + "EquipButton"));
  ASSERT_EQ(Click(Panel + "CloseButton"), "");
  RunFor(0.5);
  EXPECT_EQ(hides, 2);
  // Closing the panel only hides it; the item stays on.
  EXPECT_TRUE(InventoryService::HasEquippedItem(id));
}

TEST_F(ItemPanelTest, RecyclingConfirmedClosesBothPanelsOnceAndCancelKeepsTheItemPanel) {
  Open();
  int hides = 0;
  subs += InventoryUIProvider::OnItemPanelHide.Subscribe([&] { ++hides; });
  const std::string kept = OpenPanelOf("boots_01");
  ASSERT_EQ(Click(Panel + "RecycleButton"), "");
  RunFor(0.5);
  ASSERT_NE(InventoryUIProvider::itemRecyclePanel.Get(), nullptr);
  EXPECT_EQ(Cards(Recycle + "Card"), std::vector<std::string>{kept});
  EXPECT_FALSE(ActiveAt(Recycle + "Refund"));  // recycling pays nothing back, and shows nothing
  ASSERT_EQ(Click(Recycle + "CloseButton"), "");
  RunFor(0.5);
  EXPECT_EQ(InventoryUIProvider::itemRecyclePanel.Get(), nullptr);
  EXPECT_NE(InventoryUIProvider::itemPanel.Get(), nullptr);
  EXPECT_TRUE(InventoryService::HasItem(kept));

  // An equipped item: its unequip event starts the panel's hide, the apply asks again; the panel
  // goes once.
  InventoryUIProvider::HideItemPanel();
  RunFor(0.5);
  // Drops whatever the first half of the test counted, so that the final 1 belongs to the
  // recycling alone.
  hides = 0;
  InventoryService::EquipItem(kept, false);
  // The item was equipped straight through the service, so the screen is redrawn by hand to have
  // the slot up to date before its button is clicked.
  InventoryUIProvider::inventoryScreen->Redraw(InventoryItemType::Equipment);
  ASSERT_EQ(Click(Screen + "Slots/Boots/SelectButton"), "");
  RunFor(0.5);
  ASSERT_EQ(Click(Panel + "RecycleButton"), "");
  RunFor(0.5);
  ASSERT_EQ(Click(Recycle + "ApplyButton"), "");
  RunFor(0.5);
  EXPECT_FALSE(InventoryService::HasItem(kept));
  EXPECT_EQ(InventoryUIProvider::itemPanel.Get(), nullptr);
  EXPECT_EQ(InventoryUIProvider::itemRecyclePanel.Get(), nullptr);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(Cards(Screen + "Slots/Boots/Item").empty());
  // The one screen left is the inventory itself. Both panels must be destroyed, since a panel that
  // was merely inactive would still be counted.
  EXPECT_EQ(LayerChildrenCount(), 1u);
}

}  // namespace

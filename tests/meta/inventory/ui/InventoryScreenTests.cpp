// The inventory tab on the shipped templates: one screen per show, the grid's filters and order,
// the equipment slots, the type tabs' looks, card marks on reused cards, the new-item marks, and
// the merge request swapping the inventory for the merge screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/IMenuUIProvider.h"
#include "meta/inventory/ui/InventoryItemViewFactory.h"
#include "meta/inventory/ui/InventoryRewardsItemViewFactory.h"
#include "meta/inventory/ui/InventoryScreen.h"
#include "meta/inventory/ui/InventoryTabIndication.h"
#include "meta/inventory/ui/InventoryTypeTab.h"
#include "tests/meta/inventory/ui/InventoryScreensFixture.h"

namespace {

using namespace inventoryui;
using Core::InventorySystem::Inventory::UI::InventoryItemViewFactory;
using Core::InventorySystem::Inventory::UI::InventoryRewardsItemViewFactory;
using Core::InventorySystem::Inventory::UI::InventoryScreen;
using Core::InventorySystem::Inventory::UI::InventoryTypeTab;
using R = InventoryRarity;
using T = InventoryItemType;

const std::string Grid = Screen + "Grid";
const std::string Tabs = Screen + "Tabs/";

class InventoryScreenTest : public InventoryScreensFixture {};

TEST_F(InventoryScreenTest, ShowingTwiceMakesOneScreenAndHidingTheTabRemovesItAtOnce) {
  Open();
  int shown = 0, hidden = 0;
  subs += InventoryUIProvider::OnInventoryShow.Subscribe([&] { ++shown; });
  subs += InventoryUIProvider::OnInventoryHide.Subscribe([&] { ++hidden; });
  InventoryUIProvider::ShowInventory();
  InventoryUIProvider::ShowInventory();
  RunFor(0.5);
  EXPECT_EQ(shown, 1);
  ASSERT_NE(InventoryUIProvider::inventoryScreen.Get(), nullptr);
  EXPECT_EQ(Core::MainMenu::IMenuUIProvider::CurrentTab(), InventoryUIProvider::inventoryScreen.Get());
  EXPECT_EQ(container->registeredUI.size(), 1u);

  InventoryUIProvider::inventoryScreen->HideTab();
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(InventoryUIProvider::inventoryScreen.Get(), nullptr);  // at once, no animation
  EXPECT_TRUE(container->registeredUI.empty());
  InventoryUIProvider::HideInventory();  // nothing left to hide
  EXPECT_EQ(hidden, 1);
}

TEST_F(InventoryScreenTest, TheGridListsUnequippedItemsOfTheTabByRarityValueThenLevelThenSavedOrder) {
  Open();
  const std::string legendary9 = Add("helmet_A", R::Legendary, 9);
  const std::string epic1_1 = Add("helmet_B", R::Epic_1, 1);
  const std::string epic20 = Add("boots_01", R::Epic, 20);
  const std::string rare4 = Add("boots_01", R::Rare, 4);
  const std::string rare7 = Add("helmet_A", R::Rare, 7);
  const std::string rare4b = Add("helmet_B", R::Rare, 4);
  const std::string gun = Add("gun_01", R::Common, 3);
  const std::string worn = Add("helmet_A", R::Mythical, 1);
  InventoryService::EquipItem(worn, false);
  ShowInventory();

  // The default tab is the armour tab (Equipment): no weapon, nothing worn.
  EXPECT_EQ(Cards(Grid), (std::vector<std::string>{epic1_1, legendary9, epic20, rare7, rare4, rare4b}));
  struct Case {
    const char* tab;
    std::vector<std::string> expected;
  };
  for (const Case& c : std::vector<Case>{
           {"WeaponTab", {gun}},
           {"AllTab", {epic1_1, legendary9, epic20, rare7, rare4, rare4b, gun}},
           {"ArmourTab", {epic1_1, legendary9, epic20, rare7, rare4, rare4b}}}) {
    ASSERT_EQ(Click(Tabs + c.tab), "") << c.tab;
    EXPECT_EQ(Cards(Grid), c.expected) << c.tab;
  }
  // The list itself, for the filters the tabs do not offer.
  auto ids = [](const std::vector<InventoryItem>& items) {
    std::vector<std::string> out;
    for (const InventoryItem& i : items) out.push_back(i.uniqueID);
    return out;
  };
  EXPECT_EQ(ids(InventoryItemViewFactory::GetItems(T::Boots)), (std::vector<std::string>{epic20, rare4}));
  EXPECT_EQ(ids(InventoryItemViewFactory::GetItems(T::Head)), (std::vector<std::string>{epic1_1, legendary9, rare7, rare4b}));
}

TEST_F(InventoryScreenTest, AnEmptyOrAllWornInventoryGivesAnEmptyGridOnEveryTab) {
  Open();
  const std::string helmet = Add("helmet_A");
  InventoryService::EquipItem(helmet, false);
  ShowInventory();
  for (const char* tab : {"ArmourTab", "WeaponTab", "AllTab"}) {
    ASSERT_EQ(Click(Tabs + std::string(tab)), "");
    EXPECT_TRUE(Cards(Grid).empty()) << tab;
  }
}

TEST_F(InventoryScreenTest, SlotsShowWhatIsWornAndOnlyAnOccupiedSlotOpensTheItemPanel) {
  Open();
  Resources().Add(ConsumableType::SoftCurrency, 1000, "test");
  const std::string helmet = Add("helmet_A", R::Rare, 2);
  InventoryService::EquipItem(helmet, false);
  InventoryService::UnmarkNewItems(InventoryService::GetAllItems());
  int panels = 0;
  subs += InventoryUIProvider::OnItemPanelShow.Subscribe([&] { ++panels; });
  ShowInventory();

  const std::string head = Screen + "Slots/Head/";
  EXPECT_EQ(Cards(head + "Item"), std::vector<std::string>{helmet});
  // The slot's card: no equipped mark, no select button; the slot's own button selects it.
  EXPECT_EQ(Marks(CardPath(head + "Item", helmet)), "U");
  EXPECT_TRUE(ActiveAt(head + "SelectButton"));
  EXPECT_FALSE(ActiveAt(head + "Empty"));

  // An empty slot: no card, its empty parts, and no button to press; a raised empty selection
  // opens nothing and logs nothing.
  const std::string boots = Screen + "Slots/Boots/";
  EXPECT_TRUE(Cards(boots + "Item").empty());
  EXPECT_TRUE(ActiveAt(boots + "Empty"));
  EXPECT_NE(Click(boots + "SelectButton"), "");
  auto* slots = InventoryUIProvider::inventoryScreen->ItemsSlotsLayout();
  slots->OnItemSlotSelected("");
  EXPECT_EQ(panels, 0);
  EXPECT_FALSE(engine::Debug::Contains(engine::LogType::Error, ""));

  ASSERT_EQ(Click(head + "SelectButton"), "");
  RunFor(0.5);
  EXPECT_EQ(panels, 1);
  ASSERT_NE(InventoryUIProvider::itemPanel.Get(), nullptr);
  EXPECT_EQ(InventoryUIProvider::itemPanel->UniqueID(), helmet);
  EXPECT_EQ(haptics::Haptics::Count(haptics::TapType::Medium), 1u);

  // Taking the helmet off empties the slot (and closes the panel).
  ASSERT_EQ(Click(Panel + "UnequipButton"), "");
  EXPECT_TRUE(Cards(head + "Item").empty());
  EXPECT_TRUE(ActiveAt(head + "Empty"));
  EXPECT_EQ(Cards(Grid), std::vector<std::string>{helmet});
}

TEST_F(InventoryScreenTest, TabsTakeTheirLookAndPlaceFromTheSelection) {
  Open();
  ShowInventory();
  auto tab = [](const char* name) { return Find(Tabs + name)->GetComponent<InventoryTypeTab>(); };
  using S = InventoryTypeTab::TabState;
  using Rel = InventoryTypeTab::TabRelation;
  struct Case {
    const char* click;
    std::vector<std::pair<S, Rel>> looks;  // Armour, Weapon, All
    std::vector<size_t> siblings;
  };
  for (const Case& c : std::vector<Case>{
           {"WeaponTab", {{S::Unselected, Rel::LeftSelection}, {S::Selected, Rel::None}, {S::Unselected, Rel::RightSelection}}, {0, 2, 1}},
           {"AllTab", {{S::Unselected, Rel::LeftSelection}, {S::Unselected, Rel::LeftSelection}, {S::Selected, Rel::None}}, {0, 1, 2}},
           {"ArmourTab", {{S::Selected, Rel::None}, {S::Unselected, Rel::RightSelection}, {S::Unselected, Rel::RightSelection}}, {2, 0, 1}}}) {
    ASSERT_EQ(Click(Tabs + c.click), "") << c.click;
    const char* names[] = {"ArmourTab", "WeaponTab", "AllTab"};
    for (size_t i = 0; i < 3; ++i) {
      InventoryTypeTab* t = tab(names[i]);
      EXPECT_EQ(std::make_pair(t->State(), t->Relation()), c.looks[i]) << c.click << " " << names[i];
      EXPECT_EQ(t->transform()->GetSiblingIndex(), c.siblings[i]) << c.click << " " << names[i];
      EXPECT_EQ(ActiveAt(Tabs + names[i] + std::string("/Selected")), c.looks[i].first == S::Selected);
    }
  }
}

TEST_F(InventoryScreenTest, CardsReusedFromThePoolShowOnlyTheirOwnItemsMarks) {
  Open();
  Resources().Add(ConsumableType::SoftCurrency, 1000, "test");
  const std::string fresh = Add("helmet_A", R::Common, 1);  // new and affordable: new mark, no upgrade mark
  ShowInventory();
  const std::string card = CardPath(Grid, fresh);
  EXPECT_EQ(Marks(card), "NB");

  // Opening it clears the flag; the redraw hands the same card back with the upgrade mark.
  ASSERT_EQ(Click(card + "/Content/SelectButton"), "");
  EXPECT_EQ(Marks(CardPath(Grid, fresh)), "UB");
  InventoryUIProvider::HideItemPanel();
  RunFor(0.5);

  // Equipped, the item leaves the grid; its card goes back to the pool and the next item that
  // takes it shows none of its marks.
  InventoryService::EquipItem(fresh, true);
  Resources().SetValue(ConsumableType::SoftCurrency, 0, "test");
  const std::string other = Add("boots_01", R::Rare, 10);  // at its maximum, new
  InventoryService::UnmarkNewItems(InventoryService::GetAllItems());
  InventoryUIProvider::inventoryScreen->Redraw(T::Equipment);
  EXPECT_EQ(Marks(CardPath(Grid, other)), "B");

  // A reward card taken from the same pool never keeps a new mark.
  InventoryService::UnequipItem(fresh, false);
  InventoryService::GetItem(fresh)->isNew = true;
  InventoryUIProvider::inventoryScreen->Redraw(T::Equipment);
  InventoryUIProvider::HideInventory();
  world.Step();
  auto* prefab = provider->inventoryScreenPrefab->ItemsLayout()->itemViewPrefab;
  engine::GameObject* holder = engine::GameObject::Create("Rewards");
  holder->AddComponent<engine::RectTransform>();
  InventoryItem reward("gun_01", "", 2, R::Epic);
  std::vector<InventoryItemView*> views = InventoryRewardsItemViewFactory(prefab).Create(std::vector<InventoryItem>{reward}, holder->transform());
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(Marks(views[0]->gameObject()->Path()), "");
  EXPECT_EQ(views[0]->levelText->text, "Lv.2");
}

TEST_F(InventoryScreenTest, OpeningANewItemClearsItsMarkAndTheTabIndicatorFollows) {
  Open();
  engine::GameObject* mark = engine::GameObject::Create("Mark");
  mark->SetActive(false);
  engine::GameObject* indicator = engine::GameObject::Create("Indicator");
  mark->AddComponent<Core::InventorySystem::Inventory::UI::InventoryTabIndication>()->indicator = indicator;
  mark->SetActive(true);
  EXPECT_FALSE(indicator->activeSelf());
  const std::string a = Add("helmet_A");
  EXPECT_TRUE(indicator->activeSelf());  // an item added anywhere lights it
  ShowInventory();

  ASSERT_EQ(Click(CardPath(Grid, a) + "/Content/SelectButton"), "");
  EXPECT_FALSE(InventoryService::IsNewItem(a));
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_NE(InventoryUIProvider::itemPanel.Get(), nullptr);

  // Leaving the tab clears every remaining new mark (saved once, no event).
  const std::string b = Add("boots_01");
  EXPECT_TRUE(indicator->activeSelf());
  trace.clear();
  Trace();
  InventoryUIProvider::HideItemPanel();
  RunFor(0.5);
  InventoryUIProvider::HideInventory();
  EXPECT_FALSE(InventoryService::IsNewItem(b));
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(Stored("inventory_data").find("\"isNew\":true"), std::string::npos);
}

TEST_F(InventoryScreenTest, TheMergeButtonSwapsTheInventoryForTheMergeScreenAndBackButtonReturns) {
  Open();
  std::vector<std::string> events;
  subs += InventoryUIProvider::OnInventoryShow.Subscribe([&] { events.push_back("show"); });
  subs += InventoryUIProvider::OnInventoryHide.Subscribe([&] {
    events.push_back(InventoryUIProvider::mergeScreen ? "hide after merge screen" : "hide");
  });
  ShowInventory();
  ASSERT_EQ(Click(Screen + "MergeButton"), "");
  EXPECT_EQ(InventoryUIProvider::inventoryScreen.Get(), nullptr);
  ASSERT_NE(InventoryUIProvider::mergeScreen.Get(), nullptr);
  RunFor(0.5);
  ASSERT_EQ(Click(Merge + "InventoryButton"), "");
  EXPECT_EQ(InventoryUIProvider::mergeScreen.Get(), nullptr);
  EXPECT_NE(InventoryUIProvider::inventoryScreen.Get(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"show", "hide", "show"}));
  RunFor(0.5);
  EXPECT_EQ(LayerChildrenCount(), 1u);
}

}  // namespace

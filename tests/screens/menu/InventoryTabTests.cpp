// The heroes (inventory) tab of the main menu on the shipped templates: its button switches the
// menu to the inventory screen and back, its mark shows while an item is new, and the item
// panel's buttons are not covered by the menu's tab bar.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/IMenuUIProvider.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "screens/menu/MenuUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::InventorySystem::Inventory::InventoryItem;
using Core::InventorySystem::Inventory::InventoryRarity;
using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryItemView;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Core::MainMenu::IMenuUIProvider;
using Core::MainMenu::MenuUIProvider;

const std::string Buttons = "UIContainer/--- 5 ---/MainMenu/Content/Buttons/";

class InventoryTab : public ScreensFixture {
 protected:
  void ShowMenu(int level) {
    Boot(level);
    Asset<MenuUIProvider>("data/ui/MenuUIProvider")->ManualAwake();
    Asset<InventoryUIProvider>("data/ui/InventoryUIProvider")->ManualAwake();
    MenuUIProvider::Show();
    RunFor(0.5);
  }
};

TEST_F(InventoryTab, TheHeroesButtonOpensTheInventoryAndTheBattleButtonTakesItAway) {
  ShowMenu(5);
  int hidden = 0;
  engine::Subscription s = InventoryUIProvider::OnInventoryHide.Subscribe([&] { ++hidden; });
  ASSERT_EQ(Click(Buttons + "InventoryButton"), "");
  RunFor(0.5);
  ASSERT_NE(InventoryUIProvider::inventoryScreen.Get(), nullptr);
  EXPECT_EQ(IMenuUIProvider::CurrentTab(), InventoryUIProvider::inventoryScreen.Get());
  EXPECT_EQ(MenuUIProvider::battleTab.Get(), nullptr);
  EXPECT_EQ(LayerChildren(2), std::vector<std::string>{"InventoryScreen"});

  ASSERT_EQ(Click(Buttons + "BattleButton"), "");
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(InventoryUIProvider::inventoryScreen.Get(), nullptr);
  EXPECT_NE(MenuUIProvider::PlayButton(), nullptr);
}

TEST_F(InventoryTab, TheHeroesMarkIsLitWhileAnItemIsNew) {
  ShowMenu(5);
  engine::GameObject* mark = engine::GameObject::Find(Buttons + "InventoryButton")->FindChild("Indicator");
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->activeSelf());
  InventoryItem item("helmet_01", "", 1, InventoryRarity::Common);
  InventoryService::AddItem(item);
  EXPECT_TRUE(mark->activeSelf());
  InventoryService::UnmarkNewItems(InventoryService::GetAllItems());
  InventoryUIProvider::ItemSelectRequest(item.uniqueID);
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(InventoryTab, TheItemPanelsButtonsAreNotCoveredByTheTabBar) {
  // The panel stands in the inventory's layer, under the menu's: a button of it that reached
  // down to the tab bar (which stands on the safe area's bottom edge, above the banner) would be
  // partly hidden by it and give the taps there to it.
  ShowMenu(5);
  InventoryItem item("helmet_01", "", 1, InventoryRarity::Common);
  InventoryService::AddItem(item);
  ASSERT_EQ(Click(Buttons + "InventoryButton"), "");
  RunFor(0.5);
  engine::GameObject* grid = engine::GameObject::Find("UIContainer/--- 2 ---/InventoryScreen/Content/Grid");
  ASSERT_NE(grid, nullptr);
  engine::GameObject* card = nullptr;
  for (size_t i = 0; i < grid->transform()->childCount(); ++i) {
    engine::GameObject* child = grid->transform()->GetChild(i)->gameObject();
    auto* view = child->GetComponent<InventoryItemView>();
    if (!child->IsDestroyed() && child->activeSelf() && view && view->UniqueID() == item.uniqueID) card = child;
  }
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(Click(card->Path() + "/Content/SelectButton"), "");
  RunFor(0.5);
  const std::string window = "UIContainer/--- 2 ---/InventoryItemPanel/Content/Window/";
  int shown = 0;
  for (const char* name : {"UpgradeButton", "MaxUpgradeButton", "EquipButton", "UnequipButton", "RecycleButton",
                           "CloseButton"}) {
    engine::GameObject* button = engine::GameObject::Find(window + name);
    if (button == nullptr || !button->activeInHierarchy()) continue;
    ++shown;
    // Its centre and the points just inside its corners (screen pixels, y up).
    const auto c = engine::RectTransform::Of(button->transform())->GetWorldCorners();
    const float x0 = c[0].x + 3, x1 = c[2].x - 3, y0 = c[0].y + 3, y1 = c[2].y - 3;
    for (const engine::Vector2 at : {engine::Vector2((x0 + x1) / 2, (y0 + y1) / 2), engine::Vector2(x0, y0),
                                     engine::Vector2(x1, y0), engine::Vector2(x0, y1), engine::Vector2(x1, y1)}) {
      engine::GameObject* top = engine::EventSystem::RaycastTop(at);
      EXPECT_TRUE(top != nullptr && (top == button || top->transform()->IsChildOf(button->transform())))
          << name << " at (" << at.x << ", " << at.y << ") is under " << (top ? top->Path() : "nothing");
    }
  }
  EXPECT_GE(shown, 4);
}

}  // namespace

// The heroes (inventory) tab of the main menu on the shipped templates: its button switches the
// menu to the inventory screen and back, and its mark shows while an item is new.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/IMenuUIProvider.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "screens/menu/MenuUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::InventorySystem::Inventory::InventoryItem;
using Core::InventorySystem::Inventory::InventoryRarity;
using Core::InventorySystem::Inventory::InventoryService;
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

}  // namespace

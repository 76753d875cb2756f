#pragma once
// The inventory tab button: a click switches the menu to the inventory screen
// (InventoryUIProvider::ShowInventory).
#include <functional>
#include <string_view>

#include "core/ui/IMenuUIProvider.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "screens/menu/MenuTabSelectHelper.h"

namespace Core::MainMenu::BattleTab {

class InventoryTabSelectHelper : public MenuTabSelectHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.BattleTab.InventoryTabSelectHelper";

 protected:
  std::function<void()> ShowOperation() const override {
    return [] { Core::InventorySystem::Inventory::UI::InventoryUIProvider::ShowInventory(); };
  }
};

}  // namespace Core::MainMenu::BattleTab

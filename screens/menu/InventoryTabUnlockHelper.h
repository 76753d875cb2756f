#pragma once
// The inventory tab button stays locked until the inventory opens (after level 2 by default).
#include <string_view>

#include "meta/inventory/InventoryService.h"
#include "screens/menu/MenuTabUnlockHelper.h"

namespace Core::MainMenu::InventoryTab {

class InventoryTabUnlockHelper : public Core::MainMenu::MenuTabUnlockHelper {
 public:
  static constexpr std::string_view TypeName = "Core.MainMenu.InventoryTab.InventoryTabUnlockHelper";

 protected:
  using Inventory = Core::InventorySystem::Inventory::InventoryService;

  bool IsAvailable() const override { return Inventory::IsAvailable(); }
  engine::Event<>& OnAvailable() const override { return Inventory::OnAvailable; }
  int AvailableAfterLevel() const override { return Inventory::Remote().availableAfterLevel; }
};

}  // namespace Core::MainMenu::InventoryTab

#include "meta/inventory/InventoryWeaponInventory.h"

#include "meta/inventory/InventoryService.h"

namespace Core::InventorySystem::Inventory {

InventoryWeaponInventory::InventoryWeaponInventory() {
  // Passed on at the moment the service raises them, so the holder swaps in the same call as
  // the screens and previews redraw.
  equipped = InventoryService::OnItemEquipped.Subscribe(
      [](const std::string& id) { Core::Weapons::IWeaponInventory::OnItemEquipped(id); });
  unequipped = InventoryService::OnItemUnequipped.Subscribe(
      [](const std::string& id) { Core::Weapons::IWeaponInventory::OnItemUnequipped(id); });
}

Core::Weapons::WeaponData* InventoryWeaponInventory::GetEquippedWeaponData() {
  for (const InventoryItem& item : InventoryService::GetEquippedItems()) {
    if (item.itemType() != InventoryItemType::Weapon) continue;
    const InventoryItemData* data = InventoryService::GetItemData(item.uniqueID);
    return data ? data->weaponData : nullptr;
  }
  return nullptr;
}

bool InventoryWeaponInventory::IsWeaponSkin(const std::string& uniqueID) {
  const InventoryItemData* data = InventoryService::GetItemData(uniqueID);
  return data != nullptr && data->isWeaponSkin;
}

}  // namespace Core::InventorySystem::Inventory

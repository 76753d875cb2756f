#pragma once
// The equipment slot of an item. The numbers are saved and remote data. Equipment is never an
// item's type: as a list filter it stands for the six armour types (Head, Body, Hands, Legs,
// Shoulders, Boots); None as a filter keeps every item.

namespace Core::InventorySystem::Inventory {

enum class InventoryItemType : int {
  None = 0,
  Body = 2,
  Head = 3,
  Hands = 4,
  Shoulders = 5,
  Legs = 6,
  Boots = 7,
  Weapon = 10,
  Equipment = 15,
};

/// Whether `type` is one of the six armour types.
constexpr bool IsArmourType(InventoryItemType type) {
  return type == InventoryItemType::Head || type == InventoryItemType::Body || type == InventoryItemType::Hands ||
         type == InventoryItemType::Legs || type == InventoryItemType::Shoulders || type == InventoryItemType::Boots;
}

}  // namespace Core::InventorySystem::Inventory

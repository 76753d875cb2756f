#pragma once
// Produces the items of one lootbox: a new list of unstored items each time.
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "platform/engine/Component.h"

class LootboxDropGenerator : public engine::Behaviour {
 public:
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  virtual std::vector<InventoryItem> GetItems() = 0;
};

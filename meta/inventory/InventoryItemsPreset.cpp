/*
 * Draws one template item and hands out a copy, so callers cannot change the preset's own entry.
 */
#include "meta/inventory/InventoryItemsPreset.h"

#include "core/extensions/RandomExtensions.h"
#include "platform/engine/Debug.h"

namespace Core::InventorySystem::Inventory {

std::optional<InventoryItem> InventoryItemsPreset::GetRandomItem() const {
  const int index = Extensions::GetRandomIndex(items);
  // A negative index means that the list is empty.
  if (index < 0) {
    engine::Debug::LogError("InventoryItemsPreset " + name + " has no items to draw from.");
    return std::nullopt;
  }
  return InventoryItem::Copy(items[static_cast<size_t>(index)]);
}

}  // namespace Core::InventorySystem::Inventory

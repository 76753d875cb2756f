/*
 * Copies the fixed items into a new list, in order, leaving the authored ones for the next call.
 */
#include "meta/shop/LootboxPredefinedDropGenerator.h"

std::vector<LootboxDropGenerator::InventoryItem> LootboxPredefinedDropGenerator::GetItems() {
  std::vector<InventoryItem> copies;
  copies.reserve(items.size());
  for (const InventoryItem& item : items) copies.push_back(InventoryItem::Copy(item));
  return copies;
}

#pragma once
// The random-item pool of one rarity: template items (id, level and rarity; the uniqueID is
// replaced when a copy is added to the inventory).
#include <optional>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "platform/engine/DataAsset.h"

namespace Core::InventorySystem::Inventory {

class InventoryItemsPreset : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryItemsPreset";

  InventoryRarity rarity = InventoryRarity::None;
  std::vector<InventoryItem> items;

  /// A copy (flags cleared) of an entry picked uniformly with the engine's shared generator;
  /// nothing, with an error line, when the preset is empty.
  std::optional<InventoryItem> GetRandomItem() const;

  template <class V>
  void Fields(V& v) {
    v("rarity", rarity);
    v("items", items);
  }
};

}  // namespace Core::InventorySystem::Inventory

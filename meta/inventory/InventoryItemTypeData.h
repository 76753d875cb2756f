#pragma once
// The catalogue entry of one item type: the icon of its empty equipment slot.
#include <string_view>

#include "meta/inventory/InventoryItemType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ui/Sprite.h"

namespace Core::InventorySystem::Inventory {

class InventoryItemTypeData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryItemTypeData";

  InventoryItemType type = InventoryItemType::None;
  engine::Sprite icon;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("icon", icon);
  }
};

}  // namespace Core::InventorySystem::Inventory

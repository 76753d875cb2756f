#pragma once
// The catalogue entry of one item id: its slot, texts, icon, the stats it raises and whether it
// changes the character's look or weapon. (The weapon asset, the preview weapon model and the
// look part data join the entry with the weapons and the character preview.)
#include <string>
#include <string_view>

#include "meta/inventory/InventoryItemAttributesData.h"
#include "meta/inventory/InventoryItemType.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ui/Sprite.h"

namespace Core::InventorySystem::Inventory {

class InventoryItemData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryItemData";

  /// Unique across the catalogue.
  std::string id;
  InventoryItemType type = InventoryItemType::None;
  std::string title;
  std::string description;
  engine::Sprite icon;
  InventoryItemAttributesData attributes;
  /// Equipping it changes a part of the character's look.
  bool isSkinPart = false;
  /// It is a weapon that replaces the player's weapon.
  bool isWeaponSkin = false;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("type", type);
    v("title", title);
    v("description", description);
    v("icon", icon);
    v("attributes", attributes);
    v("isSkinPart", isSkinPart);
    v("isWeaponSkin", isWeaponSkin);
  }
};

}  // namespace Core::InventorySystem::Inventory

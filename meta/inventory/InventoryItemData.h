#pragma once
// The catalogue entry of one item id: its slot, texts, icon, the stats it raises and whether it
// changes the character's look or weapon: the weapon the player fights with while it is equipped,
// the model the inventory preview shows and the look part it puts on the character.
#include <string>
#include <string_view>

#include "combat/enemies/SkinPartData.h"
#include "combat/weapons/WeaponData.h"
#include "meta/inventory/InventoryItemAttributesData.h"
#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/preview/InventoryWeapon.h"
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
  /// The weapon the player fights with while the item is equipped.
  Core::Weapons::WeaponData* weaponData = nullptr;
  /// The weapon model shown in the inventory preview.
  InventoryWeapon* inventoryWeaponPrefab = nullptr;
  /// Slot type, mesh and materials of the look part.
  Core::Characters::Skins::SkinPartData skinPartData;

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
    v("weaponData", weaponData);
    v("inventoryWeaponPrefab", inventoryWeaponPrefab);
    v("skinPartData", skinPartData);
  }
};

}  // namespace Core::InventorySystem::Inventory

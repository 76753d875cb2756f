#pragma once
// Dresses the inventory's character model in the equipped armour: every equipped item whose
// catalogue entry is a skin part puts its mesh and materials on the model's part of that type
// (through skinHolder); unequipping it puts back the model's own part from defaultSkinParts.
// Built from the saved equipment on creation (in the service's order; slots without an item keep
// what the model has), then it follows the inventory's equip and unequip events until destroyed.
// An item that replaces another of its type simply overwrites the part. An item without a
// catalogue entry, or a part type without a default, is logged as a content error and changes
// nothing.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/enemies/SkinHolder.h"
#include "combat/enemies/SkinPartData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

namespace Core::InventorySystem::Inventory {

class InventoryCharacterPreview : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryCharacterPreview";

  engine::Ref<Core::Characters::Skins::SkinHolder> skinHolder;
  /// The model's own part for each slot an item can dress.
  std::vector<Core::Characters::Skins::SkinPartData> defaultSkinParts;

  void SetEquippedItems();
  void EquipItem(const std::string& uniqueID);
  void UnequipItem(const std::string& uniqueID);
  void UpdateSkinPart(const Core::Characters::Skins::SkinPartData& skinPartData);

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("skinHolder", skinHolder);
    v("defaultSkinParts", defaultSkinParts);
  }

 private:
  std::unordered_map<Core::Characters::Skins::SkinPartType, Core::Characters::Skins::SkinPartData> defaultSkinPartByType;
  engine::Subscription equipped;
  engine::Subscription unequipped;
};

}  // namespace Core::InventorySystem::Inventory

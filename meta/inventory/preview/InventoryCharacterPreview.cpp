/*
 * Dresses the preview character in the equipped skin parts and follows later equip and unequip
 * events. Equipping puts on the item's part, and unequipping puts back the default part of the
 * same type. Both end in UpdateSkinPart, which hands the part to the skin holder.
 */
#include "meta/inventory/preview/InventoryCharacterPreview.h"

#include <string>

#include "meta/inventory/InventoryService.h"
#include "platform/engine/Debug.h"

namespace Core::InventorySystem::Inventory {

using Core::Characters::Skins::SkinPartData;

void InventoryCharacterPreview::Awake() {
  defaultSkinPartByType.clear();
  // With two defaults of one type, emplace keeps the first and ignores the later one.
  for (const SkinPartData& part : defaultSkinParts) defaultSkinPartByType.emplace(part.type, part);
  // Runs after the defaults are indexed and before the subscriptions, so the event handlers find
  // the lookup filled and the character dressed.
  SetEquippedItems();
  equipped = InventoryService::OnItemEquipped.Subscribe([this](const std::string& id) { EquipItem(id); });
  unequipped = InventoryService::OnItemUnequipped.Subscribe([this](const std::string& id) { UnequipItem(id); });
}

void InventoryCharacterPreview::OnDestroy() {
  equipped.Reset();
  unequipped.Reset();
}

void InventoryCharacterPreview::SetEquippedItems() {
  // GetEquippedItems returns copies, so an equip handler elsewhere cannot disturb the walk.
  for (const InventoryItem& item : InventoryService::GetEquippedItems()) EquipItem(item.uniqueID);
}

void InventoryCharacterPreview::EquipItem(const std::string& uniqueID) {
  const InventoryItemData* data = InventoryService::GetItemData(uniqueID);
  if (!data) {
    engine::Debug::LogError("InventoryCharacterPreview: no catalogue entry for item <" + uniqueID + ">.", gameObject());
    return;
  }
  // Items that are not skin parts leave the preview as it is.
  if (data->isSkinPart) UpdateSkinPart(data->skinPartData);
}

void InventoryCharacterPreview::UnequipItem(const std::string& uniqueID) {
  const InventoryItemData* data = InventoryService::GetItemData(uniqueID);
  if (!data) {
    // The item has left the inventory already (a merge takes its parts away as it unequips
    // them): which part it was is unknown, so the preview is dressed again from what is equipped.
    engine::Debug::Log("InventoryCharacterPreview: item <" + uniqueID + "> is gone; the preview is dressed again.");
    // Defaults go on first and the equipped parts over them; the other order would cover the
    // equipped parts again. A type without a default keeps its present part unless an equipped
    // item replaces it.
    for (const auto& [type, part] : defaultSkinPartByType) UpdateSkinPart(part);
    SetEquippedItems();
    return;
  }
  if (!data->isSkinPart) return;
  auto it = defaultSkinPartByType.find(data->skinPartData.type);
  // Without a default for the type there is nothing to put back, so the removed item's part stays
  // on the model.
  if (it == defaultSkinPartByType.end()) {
    engine::Debug::LogError("InventoryCharacterPreview: no default part of type " +
                                std::to_string(static_cast<int>(data->skinPartData.type)) + " to put back.",
                            gameObject());
    return;
  }
  UpdateSkinPart(it->second);
}

void InventoryCharacterPreview::UpdateSkinPart(const SkinPartData& skinPartData) {
  // Without a holder, each change is logged and dropped.
  if (!skinHolder) {
    engine::Debug::LogError("InventoryCharacterPreview has no skin holder.", gameObject());
    return;
  }
  skinHolder->SetSkinPart(skinPartData.type, skinPartData.mesh, skinPartData.materials);
}

}  // namespace Core::InventorySystem::Inventory

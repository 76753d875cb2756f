#include "meta/inventory/preview/InventoryWeaponPreview.h"

#include "meta/inventory/InventoryService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Core::InventorySystem::Inventory {

void InventoryWeaponPreview::Awake() {
  SetEquippedItems();
  equipped = InventoryService::OnItemEquipped.Subscribe([this](const std::string& id) { EquipItem(id); });
  unequipped = InventoryService::OnItemUnequipped.Subscribe([this](const std::string& id) { UnequipItem(id); });
}

void InventoryWeaponPreview::OnDestroy() {
  equipped.Reset();
  unequipped.Reset();
  RemoveWeapon();
}

void InventoryWeaponPreview::SetEquippedItems() {
  for (const InventoryItem& item : InventoryService::GetEquippedItems()) {
    if (item.itemType() != InventoryItemType::Weapon) continue;
    EquipItem(item.uniqueID);
    return;
  }
  Play(idleAnimationData);
}

void InventoryWeaponPreview::EquipItem(const std::string& uniqueID) {
  const InventoryItemData* data = InventoryService::GetItemData(uniqueID);
  if (!data) {
    engine::Debug::LogError("InventoryWeaponPreview: no catalogue entry for item <" + uniqueID + ">.", gameObject());
    return;
  }
  if (data->isWeaponSkin) UpdateSkinPart(data->inventoryWeaponPrefab);
}

void InventoryWeaponPreview::UnequipItem(const std::string& uniqueID) {
  const InventoryItemData* data = InventoryService::GetItemData(uniqueID);
  if (!data) {
    // The item has left the inventory already (a merge takes it away as it unequips it): the
    // preview shows again what is equipped now.
    engine::Debug::Log("InventoryWeaponPreview: item <" + uniqueID + "> is gone; the preview shows what is equipped.");
    RemoveWeapon();
    SetEquippedItems();
    return;
  }
  if (!data->isWeaponSkin) return;
  Play(idleAnimationData);
  RemoveWeapon();
}

void InventoryWeaponPreview::UpdateSkinPart(const InventoryWeapon* weaponPrefab) {
  if (!weaponPrefab) {
    engine::Debug::LogError("InventoryWeaponPreview: the weapon item has no preview model.", gameObject());
    return;
  }
  RemoveWeapon();
  InventoryWeapon* created = engine::Instantiate(weaponPrefab, weaponParent.Get());
  weapon = created;
  engine::Transform* t = created->transform();
  t->localPosition = created->spawnPosition;
  t->SetLocalEulerAngles(created->spawnRotation);
  t->localScale = created->spawnScale;
  Play(created->idleAnimationData);
}

void InventoryWeaponPreview::Play(const Core::Animations::AnimationData& data) {
  if (animationPlayer) animationPlayer->Play(data);
}

void InventoryWeaponPreview::RemoveWeapon() {
  InventoryWeapon* held = weapon.Get();
  weapon = nullptr;
  if (!held) return;
  // Destruction lands at the end of the frame; leaving the hand now keeps a single model under
  // weaponParent when the next one is placed in the same frame.
  engine::GameObject* go = held->gameObject();
  go->SetActive(false);
  go->transform()->SetParent(nullptr, false);
  engine::Destroy(go);
}

}  // namespace Core::InventorySystem::Inventory

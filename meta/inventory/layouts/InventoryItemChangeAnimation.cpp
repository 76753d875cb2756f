/*
 * Filters the service's equip and unequip events by equipment type and starts the matching
 * animation list.
 */
#include "meta/inventory/layouts/InventoryItemChangeAnimation.h"

#include "meta/inventory/InventoryService.h"
#include "ui_anim/helpers/IAnimatable.h"

using Core::InventorySystem::Inventory::InventoryService;

bool InventoryItemChangeAnimation::ValidateItemType(const std::string& uniqueID) const {
  // An id the service cannot find fails the test, so an unequip raised after its item is gone
  // plays nothing.
  const auto* item = InventoryService::GetItem(uniqueID);
  return item != nullptr && item->itemType() == itemType;
}

void InventoryItemChangeAnimation::PlayAnimation(const Animations& animations) {
  // The cast gives null for an empty reference as well as for a component that is not animatable.
  for (const auto& a : animations)
    if (auto* animatable = dynamic_cast<Features::SimpleAnimation::IAnimatable*>(a.Get())) animatable->PlayAnimation({});
}

void InventoryItemChangeAnimation::Start() {
  subs += InventoryService::OnItemEquipped.Subscribe([this](const std::string& id) {
    if (ValidateItemType(id)) PlayAnimation(onEquipAnimations);
  });
  subs += InventoryService::OnItemUnequipped.Subscribe([this](const std::string& id) {
    if (ValidateItemType(id)) PlayAnimation(onUnequipAnimations);
  });
}

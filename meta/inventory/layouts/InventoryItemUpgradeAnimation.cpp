/*
 * Starts one animation list on each upgrade event, ignoring the event's values and borrowing the
 * static player of InventoryItemChangeAnimation, which skips entries that are not animatable.
 */
#include "meta/inventory/layouts/InventoryItemUpgradeAnimation.h"

#include "meta/inventory/InventoryService.h"
#include "meta/inventory/layouts/InventoryItemChangeAnimation.h"

void InventoryItemUpgradeAnimation::PlayAnimation() { InventoryItemChangeAnimation::PlayAnimation(animations); }

void InventoryItemUpgradeAnimation::Start() {
  upgraded = Core::InventorySystem::Inventory::InventoryService::OnItemUpgraded.Subscribe(
      [this](const std::string&, int) { PlayAnimation(); });
}

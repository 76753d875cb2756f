/*
 * Raises the balance to the upgrade cost of the first item in the inventory, currency by currency,
 * then completes in the same call.
 */
#include "screens/tutorial/tasks/catalogue/InventoryAddResourcesToUpgradeItemTask.h"

#include "meta/inventory/InventoryService.h"
#include "meta/currencies/ResourcesData.h"
#include "core/services/Service.h"

namespace Core::TaskSystem::Tasks {

void InventoryAddResourcesToUpgradeItemTask::StartTask() {
  // The top-up comes before OnComplete because the next task may start inside that event and must
  // find the money there.
  Act(false);
  OnComplete(this);
}

void InventoryAddResourcesToUpgradeItemTask::Act(bool replay) {
  (void)replay;
  const auto& items = ::Core::InventorySystem::Inventory::InventoryService::GetAllItems();
  if (items.empty()) return;
  // The cost is copied before anything is added: an add raises events whose listeners may
  // change the stored list.
  const std::vector<Consumable> cost = ::Core::InventorySystem::Inventory::InventoryService::GetItemUpgradeCost(items.front());
  ResourcesData& resources = ::Infrastructure::Services::Service::Get<ResourcesData>();
  for (const Consumable& entry : cost) {
    const float held = resources.GetValue(entry.type);
    // With a cost of 100 and a balance of 30 this adds 70; with 130 held it adds nothing.
    if (held < entry.value) resources.Add(entry.type, entry.value - held, "currency_income_tutorial");
  }
}

void InventoryAddResourcesToUpgradeItemTask::CompleteTask() {}

// A replay grants nothing, so resuming the chain does not top up again.
void InventoryAddResourcesToUpgradeItemTask::CompleteTaskImmediately() {
}

void InventoryAddResourcesToUpgradeItemTask::ManualOnDestroy() {}

}  // namespace Core::TaskSystem::Tasks

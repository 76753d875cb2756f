#include "screens/tutorial/tasks/catalogue/InventoryCheckAnyItemTask.h"

#include "meta/inventory/InventoryData.h"
#include "meta/inventory/InventoryItemData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewFactory.h"

void InventoryCheckAnyItemTask::StartTask() {
  Act(false);
  OnComplete(this);
}

namespace {
using ::Core::InventorySystem::Inventory::InventoryItem;
using ::Core::InventorySystem::Inventory::InventoryItemType;
using ::Core::InventorySystem::Inventory::InventoryRarity;
using ::Core::InventorySystem::Inventory::InventoryService;

/// Whether the inventory's grid has a card to point at, by the grid's own list for the armour tab
/// it opens on (equipped items and weapons are not in it).
bool GridHasACard() {
  return !::Core::InventorySystem::Inventory::UI::InventoryItemViewFactory::GetItems(InventoryItemType::Equipment).empty();
}
}  // namespace

void InventoryCheckAnyItemTask::Act(bool replay) {
  (void)replay;
  if (InventoryService::GetAllItems().empty()) InventoryService::AddRandomItems(InventoryRarity::Common, 1);
  if (GridHasACard()) return;
  // Every item is equipped, or a weapon: the tutorial's card spotlight would find nothing and the
  // chain would wait for ever. The first common armour entry of the catalogue is given.
  if (auto* catalogue = InventoryService::InventoryData()) {
    for (const auto* data : catalogue->allItemsData) {
      if (data == nullptr || !::Core::InventorySystem::Inventory::IsArmourType(data->type)) continue;
      InventoryItem item(data->id, "", 1, InventoryRarity::Common);
      InventoryService::AddItem(item);
      return;
    }
  }
}

void InventoryCheckAnyItemTask::CompleteTask() {}

void InventoryCheckAnyItemTask::CompleteTaskImmediately() {
}

void InventoryCheckAnyItemTask::ManualOnDestroy() {}

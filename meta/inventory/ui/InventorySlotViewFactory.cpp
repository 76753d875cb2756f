/*
 * Rebuilds the card of each live slot from scratch, with all slots drawn from one snapshot of the
 * worn items so that they agree.
 */
#include "meta/inventory/ui/InventorySlotViewFactory.h"

#include "core/extensions/ObjectExtensions.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryItemViewSimpleFactory.h"

namespace Core::InventorySystem::Inventory::UI {

void InventorySlotViewFactory::Create(const std::vector<engine::Ref<InventoryItemSlotView>>& slotsViews) const {
  const std::vector<InventoryItem> equipped = InventoryService::GetEquippedItems();
  for (const auto& slot : slotsViews)
    if (InventoryItemSlotView* s = slot.Get()) Redraw(s, equipped);
}

InventoryItemSlotView* InventorySlotViewFactory::Redraw(InventoryItemSlotView* view,
                                                        const std::vector<InventoryItem>& equippedItems) const {
  // Points into equippedItems, which must stay unchanged until the end of the call; with two items
  // of one type the earlier in the list wins.
  const InventoryItem* found = nullptr;
  for (const InventoryItem& item : equippedItems)
    if (item.itemType() == view->ItemType()) {
      found = &item;
      break;
    }
  // Clearing comes before Create, because the new card goes under the same parent and would be
  // destroyed with the old ones.
  view->RemoveItem();
  if (engine::Transform* parent = view->ItemViewParent()) Extensions::DestroyChildren(parent);
  if (found == nullptr) return view;
  InventoryItemViewSimpleFactory(itemViewPrefab).Create(found->uniqueID, view->ItemViewParent());
  if (const InventoryItemTypeData* typeData = InventoryService::GetItemTypeData(found->itemType()))
    view->SetTypeIcon(typeData->icon);
  view->AddItem(found->uniqueID);
  return view;
}

}  // namespace Core::InventorySystem::Inventory::UI

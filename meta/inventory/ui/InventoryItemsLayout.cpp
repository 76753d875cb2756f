#include "meta/inventory/ui/InventoryItemsLayout.h"

#include "meta/inventory/ui/InventoryItemViewFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/ObjectPool.h"

using Core::InventorySystem::Inventory::UI::InventoryItemViewFactory;

void InventoryItemsLayout::Redraw(InventoryItemType filterType) {
  // A card's click may lead here (select -> the item is no longer new -> the screen redraws):
  // the card goes back to the pool while its own click is being raised, which the event's
  // snapshot of listeners allows.
  selections.Reset();
  for (auto it = itemViews.rbegin(); it != itemViews.rend(); ++it)
    if (InventoryItemView* view = it->Get())
      if (pool::ObjectPool::IsSpawned(view->gameObject())) pool::ObjectPool::Despawn(view);
  itemViews.clear();
  engine::Transform* parent = layoutGroup ? layoutGroup->transform() : transform();
  for (InventoryItemView* view : InventoryItemViewFactory(itemViewPrefab).Create(filterType, parent)) {
    itemViews.emplace_back(view);
    // Named after its item, so a card is found (and clicked) by its path.
    view->gameObject()->name = "Card_" + view->UniqueID();
    selections += view->OnSelected.Subscribe([this](InventoryItemView* v) { ItemView_OnSelected(v); });
  }
}

void InventoryItemsLayout::OnDisable() { selections.Reset(); }

void InventoryItemsLayout::ItemView_OnSelected(InventoryItemView* view) {
  const std::string id = view->UniqueID();
  OnItemSelected(id);
}

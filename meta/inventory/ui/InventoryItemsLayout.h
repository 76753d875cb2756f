#pragma once
// The inventory grid: the cards of the stored, unequipped items of one filter, in the order of
// InventoryItemViewFactory's list, under `layoutGroup`. Each redraw sends the shown cards back to
// the pool and takes new ones, each named "Card_<uniqueID>". A card's selection is raised as
// OnItemSelected(uniqueID).
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/LayoutGroup.h"

class InventoryItemsLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryItemsLayout";
  using InventoryItemView = Core::InventorySystem::Inventory::UI::InventoryItemView;
  using InventoryItemType = Core::InventorySystem::Inventory::InventoryItemType;

  engine::Event<const std::string&> OnItemSelected;
  std::vector<engine::Ref<InventoryItemView>> itemViews;
  InventoryItemView* itemViewPrefab = nullptr;
  engine::Ref<engine::LayoutGroup> layoutGroup;

  const std::vector<engine::Ref<InventoryItemView>>& ItemViews() const { return itemViews; }

  void Redraw(InventoryItemType filterType);

  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("itemViews", itemViews);
    v("itemViewPrefab", itemViewPrefab);
    v("layoutGroup", layoutGroup);
  }

 private:
  void ItemView_OnSelected(InventoryItemView* view);

  engine::SubscriptionSet selections{};
};

#pragma once
// The equipment slots of the inventory screen. Redraw fills them from what is worn
// (InventorySlotViewFactory); a slot's selection is raised as OnItemSlotSelected(uniqueID), ""
// for an empty slot.
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/ui/InventoryItemSlotView.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

namespace Core::InventorySystem::Inventory::UI {

class InventoryItemsSlotsLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.UI.InventoryItemsSlotsLayout";

  engine::Event<const std::string&> OnItemSlotSelected;
  std::vector<engine::Ref<InventoryItemSlotView>> slotsViews;
  InventoryItemView* itemViewPrefab = nullptr;

  void Redraw();

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("slotsViews", slotsViews);
    v("itemViewPrefab", itemViewPrefab);
  }

 private:
  engine::SubscriptionSet selections{};
};

}  // namespace Core::InventorySystem::Inventory::UI

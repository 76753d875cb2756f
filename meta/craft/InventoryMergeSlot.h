#pragma once
// One slot of the merge layout (a merge slot or the result slot) with its own card. AddItem shows
// the item as a filled card (icon, level, power, rarity, equipped and upgrade marks, clickable);
// SetEmptyItem shows what is required (icon and rarity under the overlay, nothing else, not
// clickable); RemoveItem switches the slot to its empty parts and leaves the card as it is.
#include <string_view>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeSlot : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Craft.InventoryMergeSlot";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemView = Core::InventorySystem::Inventory::UI::InventoryItemView;
  using InventoryParts = Core::InventorySystem::Inventory::UI::InventoryParts;

  engine::Ref<InventoryItemView> itemView;
  InventoryParts enableOnItemAdded;
  InventoryParts enableOnItemRemoved;

  InventoryItemView* View() const { return itemView.Get(); }
  /// Whether the slot shows an item or a required item (AddItem / SetEmptyItem since RemoveItem).
  bool IsFilled() const { return filled; }

  void AddItem(const InventoryItem& item);
  void SetEmptyItem(const InventoryItem& item);
  void RemoveItem();

  template <class V>
  void Fields(V& v) {
    v("itemView", itemView);
    v("enableOnItemAdded", enableOnItemAdded);
    v("enableOnItemRemoved", enableOnItemRemoved);
  }

 private:
  void ShowFilledParts();

  bool filled{};
};

}  // namespace Core::InventorySystem::Craft

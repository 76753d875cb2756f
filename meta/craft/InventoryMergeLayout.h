#pragma once
// The three merge slots and the result slot of the merge screen. Redraw with a result shows the
// result in the result slot and, in slot i, the i-th selected item or, while it is missing, the
// required item (the first selected item at its main rarity); a null result empties every slot.
// A click on any slot's card is raised as OnItemSelected(uniqueID).
#include <string>
#include <string_view>
#include <vector>

#include "meta/craft/InventoryMergeSlot.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Craft.InventoryMergeLayout";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  engine::Event<const std::string&> OnItemSelected;
  engine::Ref<InventoryMergeSlot> resultSlot;
  std::vector<engine::Ref<InventoryMergeSlot>> mergeSlots;

  void Clear();
  void Redraw(const InventoryItem* resultItem, const std::vector<InventoryItem>& mergedItems);
  void UpdateMergeItems(const std::vector<InventoryItem>& mergedItems);
  void UpdateResultItem(const InventoryItem* item);
  /// A copy of `startItem` whose sub-rarity, if it has one, becomes its main rarity.
  static InventoryItem GetRequireItem(const InventoryItem& startItem);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("resultSlot", resultSlot);
    v("mergeSlots", mergeSlots);
  }

 private:
  engine::SubscriptionSet selections{};
};

}  // namespace Core::InventorySystem::Craft

#pragma once
// The merge screen's selection: items in the order they were picked. Picking a selected item
// again drops it, and picking the first one again empties the selection. Each change raises
// OnItemsUpdated with the preview of the result (null for an empty selection) and the
// selection. The helper applies neither the merge rule nor the limit of three: the screen makes
// only valid candidates clickable.
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Craft.InventoryMergeHelper";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  /// (result, mergedItems): the preview, or null when nothing is selected, and the selection.
  engine::Event<const InventoryItem*, const std::vector<InventoryItem>&> OnItemsUpdated;
  /// Copies of the selected stored items, in selection order.
  std::vector<InventoryItem> selectedItems;

  /// Nothing for an item that is not stored or has the top rarity; otherwise UpdateItems.
  void SelectItem(const std::string& uniqueID);
  void UpdateItems(const std::string& uniqueID);
  /// Empties the selection and raises OnItemsUpdated(null, []).
  void Clear();
  /// Merges the selection, then starts a new empty one (no event: the screen clears itself on
  /// the merge event). Returns the result's uniqueID ("" when the merge was refused).
  std::string MergeItems();
  bool IsItemAlreadySelected(const InventoryItem& item) const;

  template <class V>
  void Fields(V&) {}

 private:
  void RaiseUpdated();
};

}  // namespace Core::InventorySystem::Craft

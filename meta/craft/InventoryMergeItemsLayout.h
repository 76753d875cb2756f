#pragma once
// The merge screen's grid of candidate cards for one type tab, and the hand-merge rule.
//
// The rule: whether a stored item that is not selected yet may join the selection. A merge is
// three copies of one item id at one main rarity, or one sub-rarity item (Epic_1 to Epic_3,
// Legendary_1 to Legendary_4) followed by two items of its main rarity and its type. Mythical
// items never merge.
//
// Redraw sends the shown cards back to the pool, takes one free card per candidate
// (InventoryMergeItemViewFactory), then marks them for the selection: a selected card shows the
// overlay and the checkmark (a click deselects it); a card the rule refuses shows the overlay and
// the lock and cannot be clicked; the others stay free. A card's click is raised as
// OnItemSelected(uniqueID).
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryItemView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/LayoutGroup.h"

class InventoryMergeItemsLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryMergeItemsLayout";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemType = Core::InventorySystem::Inventory::InventoryItemType;
  using InventoryItemView = Core::InventorySystem::Inventory::UI::InventoryItemView;

  engine::Event<const std::string&> OnItemSelected;
  std::vector<engine::Ref<InventoryItemView>> itemViews;
  InventoryItemView* itemViewPrefab = nullptr;
  engine::Ref<engine::LayoutGroup> layoutGroup;

  static bool IsItemValidToMerge(const InventoryItem& item, const std::vector<InventoryItem>& mergedItems);

  void Redraw(InventoryItemType filterType, const std::vector<InventoryItem>& mergedItems);
  void Clear();

  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("itemViews", itemViews);
    v("itemViewPrefab", itemViewPrefab);
    v("layoutGroup", layoutGroup);
  }

 private:
  void CreateItemsViews(InventoryItemType filterType);
  void SetupViews(const std::vector<InventoryItem>& mergedItems);

  engine::SubscriptionSet selections{};
};

#pragma once
// What a merge gains, on the merge screen: the first selected item's name, the maximum level of
// its rarity and of the result's, and the rarity bonus the result's rarity gives (the stat's name
// and the modifier's text; both "" when the tables have none). disableOnSubrarity objects are on
// for a main-rarity result and off for a sub-rarity one. An empty selection clears the block.
#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Text.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeInfoLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Craft.InventoryMergeInfoLayout";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryParts = Core::InventorySystem::Inventory::UI::InventoryParts;

  engine::Ref<engine::Text> itemNameText;
  engine::Ref<engine::Text> oldMaxLevelText;
  engine::Ref<engine::Text> newMaxLevelText;
  engine::Ref<engine::Text> statInfoText;
  engine::Ref<engine::Text> statValueText;
  InventoryParts enableOnItemAdded;
  InventoryParts enableOnItemRemoved;
  InventoryParts disableOnSubrarity;

  void Clear();
  void Redraw(const InventoryItem* resultItem, const std::vector<InventoryItem>& mergedItems);
  void SetItemTitle(const std::string& title);
  void HideStatText() {}

  template <class V>
  void Fields(V& v) {
    v("itemNameText", itemNameText);
    v("oldMaxLevelText", oldMaxLevelText);
    v("newMaxLevelText", newMaxLevelText);
    v("statInfoText", statInfoText);
    v("statValueText", statValueText);
    v("enableOnItemAdded", enableOnItemAdded);
    v("enableOnItemRemoved", enableOnItemRemoved);
    v("disableOnSubrarity", disableOnSubrarity);
  }
};

}  // namespace Core::InventorySystem::Craft

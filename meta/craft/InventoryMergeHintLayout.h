#pragma once
// The hint line of the merge screen: the start hint with nothing selected, the merge hint with
// three, and with one or two the required-items text, filled with {0} the items still needed,
// {1} the title of the first item's main rarity, {2} its type's title for a sub-rarity item or
// else its catalogue title, {3} the rarity's colour text. Missing titles read as "". Each switch
// hides the other parts and shows its own with animation.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/generation/InventoryRarity.h"
#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/InventoryItemType.h"
#include "meta/inventory/ui/InventoryParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Text.h"

namespace Core::InventorySystem::Craft {

class InventoryMergeHintLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Craft.InventoryMergeHintLayout";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemType = Core::InventorySystem::Inventory::InventoryItemType;
  using InventoryRarity = Core::InventorySystem::Inventory::InventoryRarity;
  using InventoryParts = Core::InventorySystem::Inventory::UI::InventoryParts;

  struct TypeData {
    InventoryItemType type = InventoryItemType::None;
    std::string title;
    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("title", title);
    }
  };
  struct RarityData {
    InventoryRarity rarity = InventoryRarity::None;
    std::string title;
    std::string textColorHash;
    template <class V>
    void Fields(V& v) {
      v("rarity", rarity);
      v("title", title);
      v("textColorHash", textColorHash);
    }
  };

  InventoryParts startItemHintParts;
  InventoryParts requireItemsHintParts;
  InventoryParts mergeItemsHintParts;
  engine::Ref<engine::Text> requireItemsText;
  std::string requireItemsTextFormat;
  std::string requireItemsSubrarityTextFormat;
  std::vector<TypeData> typeData;
  std::vector<RarityData> rarityData;

  void Redraw(const std::vector<InventoryItem>& mergedItems);
  void ShowStartItemHint();
  void ShowMergeItemHit();
  void ShowRequiredItemsHint(const InventoryItem& item, int itemsCount);
  void Clear() { ShowStartItemHint(); }

  template <class V>
  void Fields(V& v) {
    v("startItemHintParts", startItemHintParts);
    v("requireItemsHintParts", requireItemsHintParts);
    v("mergeItemsHintParts", mergeItemsHintParts);
    v("requireItemsText", requireItemsText);
    v("requireItemsTextFormat", requireItemsTextFormat);
    v("requireItemsSubrarityTextFormat", requireItemsSubrarityTextFormat);
    v("typeData", typeData);
    v("rarityData", rarityData);
  }

 private:
  void Switch(const InventoryParts& shown);
};

}  // namespace Core::InventorySystem::Craft

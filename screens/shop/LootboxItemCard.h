#pragma once
// A reward card of the lootbox screen: the item's catalogue id, its rarity and level as texts.
#include <string_view>

#include "meta/inventory/InventoryItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Text.h"

namespace Core::Shop {

class LootboxItemCard : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Shop.LootboxItemCard";

  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> rarityText;
  std::string levelTextFormat = "Lv {0}";
  engine::Ref<engine::Text> levelText;

  void Setup(const Core::InventorySystem::Inventory::InventoryItem& item);
  const std::string& ItemId() const { return itemId; }

  template <class V>
  void Fields(V& v) {
    v("nameText", nameText);
    v("rarityText", rarityText);
    v("levelTextFormat", levelTextFormat);
    v("levelText", levelText);
  }

 private:
  std::string itemId;
};

}  // namespace Core::Shop

#pragma once
// The item panel's rarity block: the item's rarity title in its colour, and one row per rung of
// the ladder, unlocked when the item's rung is at or above the row's (ladder order), each showing
// the bonus its rung gives the item's rarity stat.
#include <string>
#include <string_view>
#include <vector>

#include "core/generation/InventoryRarity.h"
#include "meta/inventory/ui/InventoryItemRarityBar.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Text.h"

class InventoryItemRarityLayout : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "InventoryItemRarityLayout";
  using InventoryRarity = Core::InventorySystem::Inventory::InventoryRarity;
  using InventoryItemRarityBar = Core::InventorySystem::Inventory::UI::InventoryItemRarityBar;

  struct RarityData {
    InventoryRarity itemRarity = InventoryRarity::None;
    std::string rarityTitle;
    engine::Color rarityTextColor = engine::Color::white;

    template <class V>
    void Fields(V& v) {
      v("itemRarity", itemRarity);
      v("rarityTitle", rarityTitle);
      v("rarityTextColor", rarityTextColor);
    }
  };

  std::vector<engine::Ref<InventoryItemRarityBar>> rarityBars;
  engine::Ref<engine::Text> rarityText;
  std::vector<RarityData> rarityData;

  void Redraw(const std::string& uniqueID);

  template <class V>
  void Fields(V& v) {
    v("rarityBars", rarityBars);
    v("rarityText", rarityText);
    v("rarityData", rarityData);
  }
};

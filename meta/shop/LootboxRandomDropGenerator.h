#pragma once
// A random lootbox: `itemsCount` times, a rarity drawn from the weighted rarity generator and a
// copy of a template of that rarity's preset picked uniformly (rarities and templates may
// repeat). A drawn rarity without a preset is a content error: logged, and that item is left out.
#include <map>
#include <string_view>
#include <vector>

#include "core/generation/Rarity_WeightedGenerator.h"
#include "platform/engine/ContentLoader.h"
#include "meta/inventory/InventoryItemsPreset.h"
#include "meta/shop/LootboxDropGenerator.h"

class LootboxRandomDropGenerator : public LootboxDropGenerator {
 public:
  static constexpr std::string_view TypeName = "LootboxRandomDropGenerator";
  using InventoryRarity = Core::InventorySystem::Inventory::InventoryRarity;
  using InventoryItemsPreset = Core::InventorySystem::Inventory::InventoryItemsPreset;

  int itemsCount = 5;
  Rarity_WeightedGenerator* itemsRarityGenerator = nullptr;
  /// One preset per rarity.
  std::vector<InventoryItemsPreset*> itemsPresets;

  /// Builds the presets by rarity.
  void Awake() override;
  std::vector<InventoryItem> GetItems() override;

  const std::map<InventoryRarity, InventoryItemsPreset*>& ItemsPresetsByRarity() const { return itemsPresetsByRarity; }

  template <class V>
  void Fields(V& v) {
    v("itemsCount", itemsCount);
    v("itemsRarityGenerator", itemsRarityGenerator);
    v("itemsPresets", itemsPresets);
  }

 private:
  void BuildPresets();
  std::map<InventoryRarity, InventoryItemsPreset*> itemsPresetsByRarity;
  bool built = false;
};

/*
 * Fills a random lootbox by drawing a rarity per slot and asking the preset of that rarity for an
 * item. The presets are indexed by rarity once, in Awake or on the first GetItems. A slot that
 * finds no preset or no item is dropped, so the result may hold fewer than itemsCount items.
 */
#include "meta/shop/LootboxRandomDropGenerator.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

void LootboxRandomDropGenerator::Awake() { BuildPresets(); }

void LootboxRandomDropGenerator::BuildPresets() {
  itemsPresetsByRarity.clear();
  for (InventoryItemsPreset* preset : itemsPresets) {
    if (preset == nullptr) continue;
    if (!itemsPresetsByRarity.emplace(preset->rarity, preset).second)
      engine::Debug::LogError(fmt::format("LootboxRandomDropGenerator: two presets of rarity {}; the first one is used.",
                                          static_cast<int>(preset->rarity)));
  }
  built = true;
}

std::vector<LootboxDropGenerator::InventoryItem> LootboxRandomDropGenerator::GetItems() {
  // Covers a generator whose Awake has not run: without the index every draw would miss its
  // preset.
  if (!built) BuildPresets();
  std::vector<InventoryItem> items;
  if (itemsRarityGenerator == nullptr) {
    engine::Debug::LogError("LootboxRandomDropGenerator: no rarity generator is set; the lootbox is empty.");
    return items;
  }
  for (int i = 0; i < itemsCount; ++i) {
    const InventoryRarity rarity = itemsRarityGenerator->GetGeneratedValue();
    auto it = itemsPresetsByRarity.find(rarity);
    if (it == itemsPresetsByRarity.end()) {
      engine::Debug::LogError(fmt::format("LootboxRandomDropGenerator: rarity {} was drawn but has no preset; the item is left out.",
                                          static_cast<int>(rarity)));
      continue;
    }
    if (std::optional<InventoryItem> item = it->second->GetRandomItem()) items.push_back(std::move(*item));
  }
  return items;
}

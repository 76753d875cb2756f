/*
 * Fills the card from one inventory item, skipping each text that is not set.
 */
#include "screens/shop/LootboxItemCard.h"

#include <string>

#include "screens/TextFormat.h"

namespace Core::Shop {

namespace {

const char* RarityName(Core::InventorySystem::Inventory::InventoryRarity r) {
  static const char* names[] = {"",         "Common",      "Uncommon",    "Rare",        "Epic",
                                "Legendary", "Epic I",     "Epic II",     "Epic III",    "Legendary I",
                                "Legendary II", "Legendary III", "Legendary IV", "Mythical"};
  // The rarity's number is the index, so the table must keep the enum's order: 1 gives "Common",
  // 13 gives "Mythical", 0 or 14 an empty text. The bound 14 has to change with the table.
  const int i = static_cast<int>(r);
  return i >= 0 && i < 14 ? names[i] : "";
}

}  // namespace

void LootboxItemCard::Setup(const Core::InventorySystem::Inventory::InventoryItem& item) {
  itemId = item.id;
  if (engine::Text* t = nameText.Get()) t->text = item.id;
  if (engine::Text* t = rarityText.Get()) t->text = RarityName(item.rarity);
  if (engine::Text* t = levelText.Get()) t->text = Screens::FormatText(levelTextFormat, std::to_string(item.level));
}

}  // namespace Core::Shop

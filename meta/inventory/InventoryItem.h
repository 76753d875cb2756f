#pragma once
// One owned item (also a template inside presets and reward lists). Saved, in this order, as
// {"id":"helmet_01","uniqueID":"<guid>","level":1,"rarity":1,"isEquipped":false,"isNew":true}.
// Two items are the same item when their uniqueIDs are equal; every membership test and removal
// on item lists goes by that, never by the other fields.
#include <string>
#include <utility>

#include "core/generation/InventoryRarity.h"
#include "meta/inventory/InventoryItemType.h"

namespace Core::InventorySystem::Inventory {

class InventoryItem {
 public:
  /// The catalogue id.
  std::string id;
  /// The owned item's identity: a new GUID text whenever the item is added to the inventory.
  std::string uniqueID;
  /// 1 up to the maximum level of the item's rarity.
  int level = 1;
  InventoryRarity rarity = InventoryRarity::Common;
  bool isEquipped = false;
  /// From the add until the player opens the item.
  bool isNew = false;

  InventoryItem() = default;
  InventoryItem(std::string id, std::string uniqueID, int level, InventoryRarity rarity)
      : id(std::move(id)), uniqueID(std::move(uniqueID)), level(level), rarity(rarity) {}

  /// A new item with the id, uniqueID, level and rarity of `item` and both flags cleared (how
  /// presets, reward lists and previews copy an item).
  static InventoryItem Copy(const InventoryItem& item) { return InventoryItem(item.id, item.uniqueID, item.level, item.rarity); }

  /// The type of the item's catalogue entry, found through the stored item with this uniqueID;
  /// None when no stored item has it or the catalogue lacks its id.
  InventoryItemType itemType() const;

  /// Same uniqueID.
  bool Equals(const InventoryItem& other) const { return uniqueID == other.uniqueID; }
  friend bool operator==(const InventoryItem& a, const InventoryItem& b) { return a.Equals(b); }

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("uniqueID", uniqueID);
    v("level", level);
    v("rarity", rarity);
    v("isEquipped", isEquipped);
    v("isNew", isNew);
  }
};

}  // namespace Core::InventorySystem::Inventory

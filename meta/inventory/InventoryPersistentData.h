#pragma once
// The player's owned items, saved under "inventory_data" (cloud flag on) after every change:
//   {"items":[{"id":"helmet_01","uniqueID":"<guid>","level":1,"rarity":1,"isEquipped":false,
//              "isNew":true}]}
// New items are appended; removed items leave the others in place. Unique ids are random
// version-4 UUIDs in lowercase 8-4-4-4-12 form.
//
// Items of the stored record that no longer fit the catalogue (SetAsideUnfitItems) are logged
// and left out of the list the game sees, but written back at the end of every save, so that a
// later catalogue can bring them back.
//
// Pointers returned by GetItem stay valid until the list next changes (an add or a removal).
#include <functional>
#include <string>
#include <vector>

#include "meta/inventory/InventoryItem.h"

namespace Core::InventorySystem::Inventory {

class InventoryPersistentData {
 public:
  struct SaveData {
    std::vector<InventoryItem> items;

    template <class V>
    void Fields(V& v) {
      v("items", items);
    }
  };

  std::string saveID = "inventory_data";
  SaveData saveData;

  /// Loads the record.
  InventoryPersistentData();

  void Load();
  void Save();

  /// Gives the item a new unique id and the new flag, appends a copy of it, logs "Item added with
  /// uniqueID: <id>." and saves. The caller's object carries the new id afterwards.
  void AddItem(InventoryItem& item);
  static std::string GenerateUniqueID();

  /// Removes the stored item with that uniqueID, saves and logs "Item removed with uniqueID:
  /// <id>."; an id that is not stored logs the red line "Something wrong: you're trying to
  /// remove item from the inventory that doesn't exist." and changes nothing.
  void RemoveItem(const InventoryItem& item) { RemoveItem(item.uniqueID); }
  void RemoveItem(const std::string& uniqueID);

  /// The stored item, or null.
  InventoryItem* GetItem(const std::string& uniqueID);
  const InventoryItem* GetItem(const std::string& uniqueID) const;
  bool HasItem(const InventoryItem& item) const { return HasItem(item.uniqueID); }
  bool HasItem(const std::string& uniqueID) const { return GetItem(uniqueID) != nullptr; }
  std::vector<InventoryItem>& GetAllItems() { return saveData.items; }
  std::vector<InventoryItem>& Items() { return saveData.items; }

  /// Sets the stored item's equipped flag, logs "Item equipped with uniqueID: <id>." and saves;
  /// an id that is not stored logs the red line "Something wrong: you're trying to equip item
  /// that doesn't exist in the inventory." and changes nothing. Returns whether it was stored.
  bool AddEquippedItem(const std::string& uniqueID);
  /// Logs "Item unequipped with uniqueID: <id>.", clears the flag and saves; an id that is not
  /// stored logs "Something wrong: you're trying to unequip item that doesn't exist in the
  /// inventory." in red. Returns whether it was stored.
  bool RemoveEquippedItem(const std::string& uniqueID);
  /// A new list of the equipped items, in stored order.
  std::vector<InventoryItem> GetEquippedItems() const;
  /// The uniqueID of the first equipped item of that type ("" when there is none).
  std::string GetEquippedItem(InventoryItemType itemType) const;
  bool HasEquippedItem(const std::string& uniqueID) const;
  bool HasEquippedItem(InventoryItemType itemType) const;

  /// Moves every stored item for which `problem` gives a text out of the list, logging the
  /// text; they stay in the saved record (see the top of this file).
  void SetAsideUnfitItems(const std::function<std::string(const InventoryItem&)>& problem);
  /// The stored items that did not fit the catalogue.
  const std::vector<InventoryItem>& SetAsideItems() const { return setAside; }

  /// One merge in one saved step: removes the items with the given ids (in the given order),
  /// adds `result` with a new unique id and the new flag and, when `equipResult`, clears the
  /// equipped flag of its type's equipped item and sets the result's; then saves once. The log
  /// lines are those of the single steps. False, changing nothing, when an id is not stored.
  bool ApplyMerge(const std::vector<std::string>& removedIDs, InventoryItem& result, InventoryItemType resultType,
                  bool equipResult);

 private:
  void LogWrong(const char* text) const;
  std::vector<InventoryItem> setAside;
};

}  // namespace Core::InventorySystem::Inventory

/*
 * Stores the player's items as one list and writes the whole list after an add, a removal, an
 * equip change or a merge. Items are found by a linear search for their uniqueID, and being
 * equipped is a flag on the item, so there is no second list to keep in step. Loading comes first,
 * then SetAsideUnfitItems takes out the entries its caller rejects; Save joins them to the list
 * again on the way out. Code that edits an item through a GetItem pointer has to call Save itself.
 */
#include "meta/inventory/InventoryPersistentData.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include <fmt/format.h>

#include "core/extensions/NumberExtensions.h"
#include "core/saves/SaveLoadSystem.h"
#include "meta/RecordChecks.h"
#include "meta/inventory/InventoryData.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"

namespace Core::InventorySystem::Inventory {

using Core::Infrastructure::Saves::SaveLoadSystem;

namespace {

// An id missing from the catalogue gives None, so such an item does not match a real type.
InventoryItemType TypeOf(const InventoryItem& item) {
  const InventoryItemData* data = InventoryData::GetItemData(item.id);
  return data ? data->type : InventoryItemType::None;
}

}  // namespace

InventoryPersistentData::InventoryPersistentData() { Load(); }

void InventoryPersistentData::Load() {
  saveData = Meta::LoadRecord<SaveData>(saveID);
  // The stored record already contains the items set aside earlier, so keeping the old list would
  // write them twice at the next save. SetAsideUnfitItems has to run again after a load.
  setAside.clear();
}

void InventoryPersistentData::Save() {
  if (setAside.empty()) {
    SaveLoadSystem::Save(saveID, saveData, true);
    return;
  }
  // The joined list is a temporary copy, so the game's own list stays free of the items set aside.
  SaveData written = saveData;
  written.items.insert(written.items.end(), setAside.begin(), setAside.end());
  SaveLoadSystem::Save(saveID, written, true);
}

std::string InventoryPersistentData::GenerateUniqueID() {
  // A generator of its own, so that ids neither repeat across launches nor disturb the game's
  // seeded random draws.
  static std::mt19937_64 generator{[] {
    // Two 32-bit draws fill the 64-bit seed; this runs once, at the first call.
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
  }()};
  uint64_t high = generator(), low = generator();
  high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // variant 10xx
  // The first three groups come from high and the last two from low: a high of 0x0123456789ab4def
  // prints as 01234567-89ab-4def, and the fourth group starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFFull);
}

void InventoryPersistentData::LogWrong(const char* text) const {
  engine::Debug::Log(Extensions::SetColor(text, engine::Color(1, 0, 0, 1)));
}

void InventoryPersistentData::AddItem(InventoryItem& item) {
  item.uniqueID = GenerateUniqueID();
  item.isNew = true;
  saveData.items.push_back(item);
  engine::Debug::Log("Item added with uniqueID: " + item.uniqueID + ".");
  Save();
}

void InventoryPersistentData::RemoveItem(const std::string& uniqueID) {
  auto& items = saveData.items;
  auto it = std::find_if(items.begin(), items.end(), [&](const InventoryItem& i) { return i.uniqueID == uniqueID; });
  if (it == items.end()) {
    LogWrong("Something wrong: you're trying to remove item from the inventory that doesn't exist.");
    return;
  }
  const std::string id = uniqueID;  // the argument may live in the item being erased
  items.erase(it);
  Save();
  engine::Debug::Log("Item removed with uniqueID: " + id + ".");
}

InventoryItem* InventoryPersistentData::GetItem(const std::string& uniqueID) {
  for (InventoryItem& item : saveData.items)
    if (item.uniqueID == uniqueID) return &item;
  return nullptr;
}

const InventoryItem* InventoryPersistentData::GetItem(const std::string& uniqueID) const {
  for (const InventoryItem& item : saveData.items)
    if (item.uniqueID == uniqueID) return &item;
  return nullptr;
}

bool InventoryPersistentData::AddEquippedItem(const std::string& uniqueID) {
  InventoryItem* item = GetItem(uniqueID);
  if (item == nullptr) {
    LogWrong("Something wrong: you're trying to equip item that doesn't exist in the inventory.");
    return false;
  }
  item->isEquipped = true;
  engine::Debug::Log("Item equipped with uniqueID: " + uniqueID + ".");
  Save();
  return true;
}

bool InventoryPersistentData::RemoveEquippedItem(const std::string& uniqueID) {
  InventoryItem* item = GetItem(uniqueID);
  if (item == nullptr) {
    LogWrong("Something wrong: you're trying to unequip item that doesn't exist in the inventory.");
    return false;
  }
  engine::Debug::Log("Item unequipped with uniqueID: " + uniqueID + ".");
  item->isEquipped = false;
  Save();
  return true;
}

std::vector<InventoryItem> InventoryPersistentData::GetEquippedItems() const {
  std::vector<InventoryItem> equipped;
  for (const InventoryItem& item : saveData.items)
    if (item.isEquipped) equipped.push_back(item);
  return equipped;
}

std::string InventoryPersistentData::GetEquippedItem(InventoryItemType itemType) const {
  for (const InventoryItem& item : saveData.items)
    if (item.isEquipped && TypeOf(item) == itemType) return item.uniqueID;
  return {};
}

bool InventoryPersistentData::HasEquippedItem(const std::string& uniqueID) const {
  const InventoryItem* item = GetItem(uniqueID);
  return item != nullptr && item->isEquipped;
}

bool InventoryPersistentData::HasEquippedItem(InventoryItemType itemType) const {
  return !GetEquippedItem(itemType).empty();
}

void InventoryPersistentData::SetAsideUnfitItems(const std::function<std::string(const InventoryItem&)>& problem) {
  auto& items = saveData.items;
  // Kept items are gathered in a new list in their old order. Nothing is saved here, and the log
  // line below has to read the item before it is moved from.
  std::vector<InventoryItem> kept;
  kept.reserve(items.size());
  for (InventoryItem& item : items) {
    const std::string text = problem(item);
    if (text.empty()) {
      kept.push_back(std::move(item));
      continue;
    }
    engine::Debug::LogError(fmt::format("Saved record \"{}\": item {} (\"{}\") is set aside: {}.", saveID, item.uniqueID,
                                        item.id, text));
    setAside.push_back(std::move(item));
  }
  items = std::move(kept);
}

bool InventoryPersistentData::ApplyMerge(const std::vector<std::string>& removedIDs, InventoryItem& result,
                                         InventoryItemType resultType, bool equipResult) {
  // Every id is checked before the first erase, so a missing one leaves the list untouched.
  for (const std::string& id : removedIDs) {
    if (GetItem(id) == nullptr) {
      LogWrong("Something wrong: you're trying to remove item from the inventory that doesn't exist.");
      return false;
    }
  }
  auto& items = saveData.items;
  for (const std::string& id : removedIDs) {
    auto it = std::find_if(items.begin(), items.end(), [&](const InventoryItem& i) { return i.uniqueID == id; });
    if (it == items.end()) continue;  // listed twice
    if (it->isEquipped) engine::Debug::Log("Item unequipped with uniqueID: " + id + ".");
    items.erase(it);
    engine::Debug::Log("Item removed with uniqueID: " + id + ".");
  }
  result.uniqueID = GenerateUniqueID();
  result.isNew = true;
  result.isEquipped = false;
  // The merged items are already gone here, so this loop can only meet an equipped item that took
  // no part in the merge. It stops at the first one, relying on a single equipped item per type.
  if (equipResult) {
    for (InventoryItem& item : items) {
      if (!item.isEquipped || TypeOf(item) != resultType) continue;
      item.isEquipped = false;
      engine::Debug::Log("Item unequipped with uniqueID: " + item.uniqueID + ".");
      break;
    }
    result.isEquipped = true;
  }
  items.push_back(result);
  engine::Debug::Log("Item added with uniqueID: " + result.uniqueID + ".");
  if (equipResult) engine::Debug::Log("Item equipped with uniqueID: " + result.uniqueID + ".");
  // One save covers the whole merge, so no record is written with the inputs gone and the result
  // missing.
  Save();
  return true;
}

}  // namespace Core::InventorySystem::Inventory

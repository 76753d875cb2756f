/*
 * Runs the game's inventory: it checks a request, has the persistent data change and save the item
 * list, and then raises an event for listeners. OnServiceCreated loads the saved items and
 * prepares the catalogue; before it has run, reads give empty or neutral answers and changes are
 * refused. Stats and limits come from the catalogue's tables, payment from the upgrade helper.
 * Listeners run inside the calls and may change the list, so ids are copied up front and an item
 * is looked up again after a payment.
 */
#include "meta/inventory/InventoryService.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/extensions/NumberExtensions.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "meta/player/InventoryItemsStats.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

namespace Core::InventorySystem::Inventory {

namespace {

using ::Infrastructure::Services::Service;
using SavedValues = ::Infrastructure::Services::PersistentData;

void LogWrong(const std::string& text) { engine::Debug::Log(Extensions::SetColor(text, engine::Color(1, 0, 0, 1))); }

/// The list the static members act on before creation: empty, never saved.
std::vector<InventoryItem>& NoItems() {
  static std::vector<InventoryItem> none;
  // Callers get a reference they can write to, so anything left in the list is dropped at the next
  // call.
  none.clear();
  return none;
}

InventoryPersistentData* Store() { return InventoryService::PersistentData(); }

// The changing operations ask for the store here, so a call made too early leaves an error line;
// the reading ones use Store and stay silent.
InventoryPersistentData* StoreFor(std::string_view operation) {
  InventoryPersistentData* store = Store();
  if (store == nullptr)
    engine::Debug::LogError(fmt::format("InventoryService: cannot {} before the service is created.", operation));
  return store;
}

}  // namespace

// Until HandleRemoteData has set the pointer, the default record answers.
const InventoryService::RemoteData& InventoryService::Remote() {
  static const RemoteData defaults;
  return remote != nullptr ? *remote : defaults;
}

void InventoryService::OnServiceCreated() {
  presetsMap.clear();
  for (InventoryItemsPreset* preset : itemsPresets) {
    if (preset == nullptr) continue;
    if (!presetsMap.emplace(preset->rarity, preset).second)
      engine::Debug::LogError(fmt::format("InventoryService {}: two presets of rarity {}; the first one is used.", name,
                                          static_cast<int>(preset->rarity)));
  }
  upgradeHelper = std::make_unique<InventoryItemUpgradeHelper>();
  persistentData = std::make_unique<InventoryPersistentData>();
  catalogue = inventoryData;
  if (catalogue == nullptr) {
    engine::Debug::LogError("InventoryService " + name + ": no item catalogue is set; no item can be read.");
    emptyCatalogue = std::make_unique<Catalogue>();
    catalogue = emptyCatalogue.get();
  }
  catalogue->Initialize();
  // Needs the initialized catalogue, because UnfitReason looks up each id there.
  persistentData->SetAsideUnfitItems(&InventoryService::UnfitReason);
  // Only the items left in the list are repaired; those set aside keep their stored level. The new
  // level reaches the saved record with the next save.
  for (InventoryItem& item : persistentData->Items()) {
    if (item.level >= 1) continue;
    engine::Debug::LogError(fmt::format("Saved record \"inventory_data\": item {} has level {}; it reads as level 1.",
                                        item.uniqueID, item.level));
    item.level = 1;
  }
  // Comes before the availability test, which reads availableAfterLevel from the record set here.
  HandleRemoteData();
  isAvailable = false;
  if (IsServiceAvailable()) {
    ActivateService();
  } else {
    WaitToActivateService();
  }
  selectRequest = UI::InventoryUIProvider::ItemSelectRequest.Subscribe(
      [this](const std::string& uniqueID) { ItemSelectRequest(uniqueID); });
  weaponInventory = std::make_unique<InventoryWeaponInventory>();
  // The global pointer does not own the object; weaponInventory does, so OnServiceDestroyed has to
  // clear it.
  Core::Weapons::IWeaponInventory::Instance = weaponInventory.get();
  InventoryItemsStats::Install();
}

void InventoryService::OnServiceDestroyed() {
  levelChanged.Reset();
  selectRequest.Reset();
  // Cleared before the object is destroyed, so that no dangling pointer is left, and only when it
  // is still this service's own: another inventory installed meanwhile stays in place.
  if (Core::Weapons::IWeaponInventory::Instance == weaponInventory.get())
    Core::Weapons::IWeaponInventory::Instance = nullptr;
  weaponInventory.reset();
  InventoryItemsStats::Uninstall();
}

void InventoryService::HandleRemoteData(RemoteDataBase*) {
  if (!authored) authored = remoteData;
  remoteData = *authored;
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.InventoryData, remoteData,
                      "InventoryData");
  remote = &remoteData;
}

std::string InventoryService::UnfitReason(const InventoryItem& item) {
  if (Catalogue::GetItemData(item.id) == nullptr) return "its id is not in the catalogue";
  // GetOrder throws for such a rarity, and GetEquippedItemsStatsModifiers would run into that once
  // the item is equipped.
  if (!InventoryRarityData::IsOnLadder(item.rarity))
    return fmt::format("its rarity {} is not on the rarity ladder", static_cast<int>(item.rarity));
  return {};
}

bool InventoryService::IsServiceAvailable() const {
  // Strictly less: with availableAfterLevel 3 the service is closed at level index 3 and opens at
  // 4.
  return Remote().availableAfterLevel < Service::Get<SavedValues>().general->gameLevelIndex.value();
}

void InventoryService::ActivateService() {
  isAvailable = true;
  OnAvailable();
}

void InventoryService::WaitToActivateService() {
  levelChanged = Service::Get<SavedValues>().general->gameLevelIndex.OnValueChanged.Subscribe(
      [this](const int& level) { GameLevelIndex_OnValueChanged(level); });
}

void InventoryService::GameLevelIndex_OnValueChanged(int) {
  if (!IsServiceAvailable()) return;
  // Dropped before activation, so that neither a later level change nor one made by a listener of
  // OnAvailable activates the service twice.
  levelChanged.Reset();
  ActivateService();
}

// ---- Reading ----

std::vector<InventoryItem>& InventoryService::GetAllItems() {
  InventoryPersistentData* store = Store();
  return store ? store->Items() : NoItems();
}

InventoryItem* InventoryService::GetItem(const std::string& uniqueID) {
  InventoryPersistentData* store = Store();
  return store ? store->GetItem(uniqueID) : nullptr;
}

bool InventoryService::HasItem(const std::string& uniqueID) { return GetItem(uniqueID) != nullptr; }

bool InventoryService::HasEquippedItem(const std::string& uniqueID) {
  const InventoryItem* item = GetItem(uniqueID);
  return item != nullptr && item->isEquipped;
}

std::vector<InventoryItem> InventoryService::GetEquippedItems() {
  InventoryPersistentData* store = Store();
  return store ? store->GetEquippedItems() : std::vector<InventoryItem>{};
}

bool InventoryService::IsNewItem(const std::string& uniqueID) {
  const InventoryItem* item = GetItem(uniqueID);
  return item != nullptr && item->isNew;
}

InventoryItemData* InventoryService::GetItemData(const InventoryItem& item) { return Catalogue::GetItemData(item.id); }

InventoryItemData* InventoryService::GetItemData(const std::string& uniqueID) {
  const InventoryItem* item = GetItem(uniqueID);
  return item ? Catalogue::GetItemData(item->id) : nullptr;
}

InventoryItemTypeData* InventoryService::GetItemTypeData(InventoryItemType itemType) {
  return Catalogue::GetItemTypeData(itemType);
}

InventoryItemType InventoryService::TypeOf(const InventoryItem& item) {
  const InventoryItemData* data = GetItemData(item);
  return data ? data->type : InventoryItemType::None;
}

int InventoryService::GetItemMaxLevel(InventoryRarity rarity) {
  if (catalogue == nullptr) return 1;
  return catalogue->ItemsUpgradesData().GetMaxLevel(rarity);
}

std::vector<Consumable> InventoryService::GetItemUpgradeCost(const InventoryItem& item) {
  if (catalogue == nullptr) return {};
  return catalogue->ItemsCostData().GetItemUpgradeCost(item);
}

bool InventoryService::CanUpgradeItem(const InventoryItem& item) {
  return upgradeHelper != nullptr && upgradeHelper->CanUpgrade(item);
}

InventoryService::StatModifier InventoryService::GetItemLevelStatsModifier(StatType statType, int itemLevel) {
  if (catalogue == nullptr) return StatModifier(statType, 0.0f, Core::Stats::Modifiers::StatModifierType::Flat);
  return catalogue->ItemsUpgradesData().GetLevelStatsModifier(statType, itemLevel);
}

const InventoryService::StatModifier* InventoryService::GetItemRarityStatsModifier(StatType statType,
                                                                                   InventoryRarity rarity) {
  if (catalogue == nullptr) return nullptr;
  return catalogue->ItemsUpgradesData().GetRarityStatsModifier(statType, rarity);
}

// Walks the equipped items in stored order and gives, for each, its level modifier followed by the
// rarity bonuses from Common up. An item without catalogue data is skipped.
std::vector<InventoryService::StatModifier> InventoryService::GetEquippedItemsStatsModifiers() {
  std::vector<StatModifier> modifiers;
  for (const InventoryItem& item : GetEquippedItems()) {
    const InventoryItemData* data = GetItemData(item);
    if (data == nullptr) continue;
    modifiers.push_back(GetItemLevelStatsModifier(data->attributes.statType, item.level));
    // Sub-rarities count as their main rarity: Epic_2 becomes Epic, order 4, so the loop tries the
    // bonuses of Common, Uncommon, Rare and Epic (1 to 4) and stops at Legendary (8). With the
    // level modifier that makes up to five modifiers for the item.
    const int top = InventoryRarityData::GetOrder(InventoryRarityData::ConvertSubRarityToRarity(item.rarity));
    for (InventoryRarity r : InventoryRarityData::UniqueRarities()) {
      if (InventoryRarityData::GetOrder(r) > top) break;
      if (const StatModifier* bonus = GetItemRarityStatsModifier(data->attributes.GetRarityStat(r), r))
        modifiers.push_back(*bonus);
    }
  }
  return modifiers;
}

// ---- Changing ----

void InventoryService::AddItem(InventoryItem& item) {
  InventoryPersistentData* store = StoreFor("add an item");
  if (store == nullptr) return;
  store->AddItem(item);
  const std::string id = item.uniqueID;
  OnItemAdded(id);
}

void InventoryService::AddRandomItems(InventoryRarity rarity, int count) {
  auto it = presetsMap.find(rarity);
  if (it == presetsMap.end()) {
    engine::Debug::LogError(
        fmt::format("InventoryService: there is no item preset of rarity {}; no item is added.", static_cast<int>(rarity)));
    return;
  }
  const InventoryItemsPreset* preset = it->second;
  // Each draw is a separate add with its own save and its own event; a count of zero or less adds
  // nothing.
  for (int i = 0; i < count; ++i) {
    std::optional<InventoryItem> item = preset->GetRandomItem();
    if (item) AddItem(*item);
  }
}

void InventoryService::EquipItem(const std::string& uniqueID, bool withEvent) {
  InventoryPersistentData* store = StoreFor("equip an item");
  if (store == nullptr) return;
  // The argument may be a string inside a stored item or an object that a listener changes; the
  // copy stays valid either way.
  const std::string id = uniqueID;
  const InventoryItem* item = store->GetItem(id);
  if (item == nullptr) {
    store->AddEquippedItem(id);  // refused, with its red line
    return;
  }
  const InventoryItemType type = TypeOf(*item);
  // The item worn so far is taken off first, so that one type has a single equipped item. This
  // raises no OnItemUnequipped, even with withEvent set; listeners learn of the change from
  // OnItemEquipped.
  if (store->HasEquippedItem(type)) store->RemoveEquippedItem(store->GetEquippedItem(type));
  store->AddEquippedItem(id);
  if (withEvent) OnItemEquipped(id);
}

void InventoryService::EquipItems(const std::vector<InventoryItem>& items) {
  const std::vector<InventoryItem> list = items;  // listeners may change the caller's list
  for (const InventoryItem& item : list) EquipItem(item.uniqueID, true);
}

void InventoryService::UnequipItem(const std::string& uniqueID, bool withEvent) {
  InventoryPersistentData* store = StoreFor("unequip an item");
  if (store == nullptr) return;
  const std::string id = uniqueID;
  if (!store->RemoveEquippedItem(id)) return;
  if (withEvent) OnItemUnequipped(id);
}

void InventoryService::UnequipItems(const std::vector<InventoryItem>& items) {
  const std::vector<InventoryItem> list = items;
  for (const InventoryItem& item : list) UnequipItem(item.uniqueID, true);
}

void InventoryService::RemoveItem(const std::string& uniqueID) {
  InventoryPersistentData* store = StoreFor("remove an item");
  if (store == nullptr) return;
  const std::string id = uniqueID;
  if (!store->HasItem(id)) {
    store->RemoveItem(id);  // refused, with its red line
    return;
  }
  // Unequipping comes first, while the item is still stored, so that listeners of OnItemUnequipped
  // can look it up.
  if (store->HasEquippedItem(id)) UnequipItem(id, true);
  store->RemoveItem(id);
}

void InventoryService::RecycleItem(const std::string& uniqueID) {
  InventoryPersistentData* store = StoreFor("recycle an item");
  if (store == nullptr) return;
  const std::string id = uniqueID;
  if (!store->HasItem(id)) {
    store->RemoveItem(id);
    return;
  }
  RemoveItem(id);
  // The event goes out only once the item is really gone from the list.
  if (!store->HasItem(id)) OnItemRecycled(id);
}

bool InventoryService::UpgradeItem(const std::string& uniqueID) {
  InventoryPersistentData* store = StoreFor("upgrade an item");
  if (store == nullptr) return false;
  const std::string id = uniqueID;
  const InventoryItem* item = store->GetItem(id);
  if (item == nullptr) {
    LogWrong("Something wrong: you're trying to upgrade item that doesn't exist in the inventory.");
    return false;
  }
  if (!CanUpgradeItem(*item)) {
    LogWrong("Something wrong: item " + id + " cannot be upgraded: it is at its maximum level or its cost is not covered.");
    return false;
  }
  if (!upgradeHelper->Upgrade(id)) return false;
  // The payment's events ran listeners: find the item again.
  InventoryItem* paid = store->GetItem(id);
  if (paid == nullptr) return false;
  // The level rises after the payment has gone through, and the save comes before the event, so
  // listeners meet a new level that is already stored.
  paid->level += 1;
  store->Save();
  OnItemUpgraded(id, 1);
  return true;
}

int InventoryService::MaxUpgradeItem(const std::string& uniqueID) {
  InventoryPersistentData* store = StoreFor("upgrade an item");
  if (store == nullptr) return 0;
  const std::string id = uniqueID;
  if (!store->HasItem(id)) {
    LogWrong("Something wrong: you're trying to upgrade item that doesn't exist in the inventory.");
    return 0;
  }
  // The helper returns a number of levels, which is added in one go with one save and one event:
  // level 3 and a result of 4 end at level 7. The item is looked up only after this call, because
  // listeners may have changed the list.
  const int levels = upgradeHelper->MaxUpgrade(id);
  InventoryItem* item = store->GetItem(id);
  if (item == nullptr) return 0;
  item->level += levels;
  store->Save();
  OnItemUpgraded(id, levels);
  return levels;
}

void InventoryService::ItemSelectRequest(const std::string& uniqueID) {
  InventoryPersistentData* store = Store();
  if (store == nullptr || uniqueID.empty()) return;  // an empty equipment slot names no item
  const std::string id = uniqueID;
  InventoryItem* item = store->GetItem(id);
  if (item == nullptr) return;
  // Read before the flag is cleared, so that a second selection of the same item raises no
  // OnItemUpdated.
  const bool wasNew = item->isNew;
  item->isNew = false;
  store->Save();
  if (wasNew) OnItemUpdated(id);
}

void InventoryService::UnmarkNewItems(const std::vector<InventoryItem>& items) {
  InventoryPersistentData* store = StoreFor("clear new marks");
  if (store == nullptr) return;
  // The ids are taken first and the stored items are then changed through them, because the
  // caller's items may be mere copies. Unknown ids are skipped, and one save covers the batch.
  std::vector<std::string> ids;
  for (const InventoryItem& item : items) ids.push_back(item.uniqueID);
  for (const std::string& id : ids)
    if (InventoryItem* stored = store->GetItem(id)) stored->isNew = false;
  store->Save();
}

// ---- Merging ----

InventoryItem InventoryService::GetMergeResult(const std::vector<InventoryItem>& itemsToMerge) {
  InventoryItem result;
  // This id holds only until ApplyMerge gives the result a unique one.
  result.uniqueID = MergeResultID;
  if (itemsToMerge.empty()) {
    result.rarity = InventoryRarity::None;
    return result;
  }
  result.id = itemsToMerge.front().id;
  // Orders start at 1, so 0 still standing after the loop means that no item had a rarity on the
  // ladder.
  int highestOrder = 0;
  int highestLevel = itemsToMerge.front().level;
  for (const InventoryItem& item : itemsToMerge) {
    highestLevel = std::max(highestLevel, item.level);
    if (InventoryRarityData::IsOnLadder(item.rarity))
      highestOrder = std::max(highestOrder, InventoryRarityData::GetOrder(item.rarity));
  }
  result.level = highestLevel;
  // One rung above the highest input: Rare (3) and Epic_1 (5) give order 6, Epic_2. Mythical (13)
  // asks for order 14, which has no rung, and yields None; MergeItems refuses that.
  result.rarity = highestOrder > 0 ? InventoryRarityData::GetRarity(highestOrder + 1) : InventoryRarity::None;
  return result;
}

std::string InventoryService::MergeItems(std::vector<InventoryItem> itemsToMerge) {
  // `itemsToMerge` is a copy: the callers' selection is emptied by listeners of the events below.
  InventoryPersistentData* store = StoreFor("merge items");
  if (store == nullptr) return {};
  if (itemsToMerge.empty()) {
    engine::Debug::LogError("InventoryService: a merge needs items; nothing is merged.");
    return {};
  }
  std::set<std::string> seen;
  bool anyEquipped = false;
  for (const InventoryItem& item : itemsToMerge) {
    const InventoryItem* stored = store->GetItem(item.uniqueID);
    // The set refuses an id it already holds, which catches one item given twice; it would
    // otherwise count as two inputs.
    if (stored == nullptr || !seen.insert(item.uniqueID).second) {
      LogWrong("Something wrong: a merge names item " + item.uniqueID +
               ", which is not in the inventory or is named twice; nothing is merged.");
      return {};
    }
    // Taken from the stored item, because the equipped flag in the caller's copy may be out of
    // date.
    anyEquipped = anyEquipped || stored->isEquipped;
  }
  InventoryItem result = GetMergeResult(itemsToMerge);
  if (result.rarity == InventoryRarity::None) {
    LogWrong("Something wrong: items at the top of the rarity ladder cannot be merged; nothing is merged.");
    return {};
  }
  // The items leave from the last of the list to the first, as the single removals would.
  std::vector<std::string> removed;
  std::vector<std::string> unequipped;
  for (auto it = itemsToMerge.rbegin(); it != itemsToMerge.rend(); ++it) {
    removed.push_back(it->uniqueID);
    // The lookup cannot give null: the loop above found each id and nothing has changed the list
    // since.
    if (store->GetItem(it->uniqueID)->isEquipped) unequipped.push_back(it->uniqueID);
  }
  // The result has the first item's id, so its type comes from that catalogue entry. It is
  // equipped when at least one of the inputs was.
  if (!store->ApplyMerge(removed, result, TypeOf(result), anyEquipped)) return {};
  // Everything is stored and saved; listeners now see the finished inventory.
  const std::string resultID = result.uniqueID;
  // Unequips are announced first, then the add, the equip and last the merge, so a listener of
  // OnItemMerged finds the earlier steps already reported.
  for (const std::string& id : unequipped) OnItemUnequipped(id);
  OnItemAdded(resultID);
  if (anyEquipped) OnItemEquipped(resultID);
  OnItemMerged(resultID);
  return resultID;
}

}  // namespace Core::InventorySystem::Inventory

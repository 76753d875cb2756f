#pragma once
// The run-time owner of the equipment inventory: the saved item list, the catalogue with its
// cost and upgrade tables, the random-item presets, the unlock gate and the static events that
// screens, the player's weapon and stats, total power and the tutorial listen to. Everything the
// game does with items goes through its static members; they act on the service created last.
// While it lives it is the weapon holder's IWeaponInventory (InventoryWeaponInventory).
//
// The gate: the inventory opens once the saved level ("game_level") is greater than
// Remote().availableAfterLevel (2 by default, so at level 3); OnAvailable is raised once.
//
// Events are raised synchronously after the save; listeners may call back into the service.
// Every operation copies the uniqueID it is given before it changes anything, so an id that
// lives inside a stored item may be passed. A refused operation (an id that is not stored, an
// upgrade that cannot be paid) is logged and raises nothing.
//
// Saved items that no longer fit the catalogue (an unknown id, a rarity off the ladder) are set
// aside at creation, logged and kept in the saved record; a saved level below 1 reads as 1.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "meta/currencies/Consumable.h"
#include "meta/inventory/InventoryData.h"
#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/InventoryItemUpgradeHelper.h"
#include "meta/inventory/InventoryItemsPreset.h"
#include "meta/inventory/InventoryPersistentData.h"
#include "meta/inventory/InventoryWeaponInventory.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

namespace Core::InventorySystem::Inventory {

class InventoryService : public engine::DataAsset,
                         public ::Infrastructure::Services::IService,
                         public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryService";
  using Catalogue = Core::InventorySystem::Inventory::InventoryData;
  using StatModifier = Core::Stats::Modifiers::StatModifier;
  using StatType = Core::Stats::StatType;

  /// Overlaid from the remote text "InventoryData".
  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool isTutorialEnabled = true;
    int availableAfterLevel = 2;
    bool isLootboxOffersEnabled = true;

    template <class V>
    void Fields(V& v) {
      v("isTutorialEnabled", isTutorialEnabled);
      v("availableAfterLevel", availableAfterLevel);
      v("isLootboxOffersEnabled", isLootboxOffersEnabled);
    }
  };

  Catalogue* inventoryData = nullptr;
  /// One preset per rarity.
  std::vector<InventoryItemsPreset*> itemsPresets;
  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;

  /// The items one merge consumes.
  static constexpr int MergeItemsCount = 3;
  /// The uniqueID of a merge result that is not stored yet.
  static constexpr const char* MergeResultID = "temp_item_merge_result";

  static inline engine::Event<> OnAvailable;
  static inline engine::Event<const std::string&> OnItemAdded;
  static inline engine::Event<const std::string&> OnItemEquipped;
  static inline engine::Event<const std::string&> OnItemUnequipped;
  /// With the levels gained (1 for UpgradeItem, the count, possibly 0, for MaxUpgradeItem).
  static inline engine::Event<const std::string&, int> OnItemUpgraded;
  static inline engine::Event<const std::string&> OnItemRecycled;
  /// With the uniqueID of the merge result.
  static inline engine::Event<const std::string&> OnItemMerged;
  /// After the player opened an item that was new.
  static inline engine::Event<const std::string&> OnItemUpdated;

  // What creation published (null or empty before it).
  static InventoryPersistentData* PersistentData() { return persistentData.get(); }
  static Catalogue* InventoryData() { return catalogue; }
  static InventoryItemUpgradeHelper* ItemUpgradeHelper() { return upgradeHelper.get(); }
  static const std::map<InventoryRarity, InventoryItemsPreset*>& ItemsPresetsMap() { return presetsMap; }
  static bool IsAvailable() { return isAvailable; }
  /// The record after the remote overlay (the defaults before creation).
  static const RemoteData& Remote();

  /// Presets, upgrade helper, saved items, catalogue, remote record, unlock gate, then the
  /// item-select request listener, in that order.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  /// Starts from the authored record and, when the switch is set, lays the remote text over it.
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  /// Remote().availableAfterLevel < the saved level.
  bool IsServiceAvailable() const;
  void ActivateService();
  void WaitToActivateService();

  // Reading items.
  /// The stored list itself, in stored order (empty before creation).
  static std::vector<InventoryItem>& GetAllItems();
  /// The stored item, or null; valid until the list next changes.
  static InventoryItem* GetItem(const std::string& uniqueID);
  static bool HasItem(const std::string& uniqueID);
  static bool HasEquippedItem(const std::string& uniqueID);
  static std::vector<InventoryItem> GetEquippedItems();
  static bool IsNewItem(const std::string& uniqueID);
  /// The catalogue entry of the item's id (stored or not), or null.
  static InventoryItemData* GetItemData(const InventoryItem& item);
  /// The catalogue entry of the stored item with that uniqueID, or null.
  static InventoryItemData* GetItemData(const std::string& uniqueID);
  static InventoryItemTypeData* GetItemTypeData(InventoryItemType itemType);
  static int GetItemMaxLevel(InventoryRarity rarity);
  static std::vector<Consumable> GetItemUpgradeCost(const InventoryItem& item);
  static bool CanUpgradeItem(const InventoryItem& item);
  static StatModifier GetItemLevelStatsModifier(StatType statType, int itemLevel);
  static const StatModifier* GetItemRarityStatsModifier(StatType statType, InventoryRarity rarity);
  /// The stat bonuses of every equipped item, in stored order: for each, its level modifier,
  /// then one rarity bonus per main rarity from Common up to its own (those that exist).
  static std::vector<StatModifier> GetEquippedItemsStatsModifiers();

  // Changing items.
  /// Stores the item (a new uniqueID, written back into `item`, and the new flag), then
  /// OnItemAdded.
  static void AddItem(InventoryItem& item);
  /// `count` independent draws from the preset of `rarity`, each added; a rarity without a preset
  /// is logged and adds nothing.
  static void AddRandomItems(InventoryRarity rarity, int count);
  /// Clears the flag of the item holding the slot of the same type (no event), sets the item's
  /// flag, then OnItemEquipped when `withEvent`.
  static void EquipItem(const std::string& uniqueID, bool withEvent);
  static void EquipItems(const std::vector<InventoryItem>& items);
  static void UnequipItem(const std::string& uniqueID, bool withEvent);
  static void UnequipItems(const std::vector<InventoryItem>& items);
  /// Unequips (with its event) when equipped, then removes it from the save.
  static void RemoveItem(const std::string& uniqueID);
  /// As RemoveItem, then OnItemRecycled. Nothing is granted back.
  static void RecycleItem(const std::string& uniqueID);
  /// Pays one upgrade and raises the level by 1, saves, OnItemUpgraded(id, 1). Refused, with an
  /// error line and no change, when CanUpgradeItem is false or the payment is refused.
  static bool UpgradeItem(const std::string& uniqueID);
  /// Pays as many upgrades as the balance covers up to the maximum level, raises the level by
  /// that count, saves and raises OnItemUpgraded(id, count), also for 0. Returns the count.
  static int MaxUpgradeItem(const std::string& uniqueID);
  /// The listener of the inventory screens' item-select request: clears the item's new flag,
  /// saves, and raises OnItemUpdated when it was set. An empty or unknown id is ignored.
  void ItemSelectRequest(const std::string& uniqueID);
  /// Clears the new flag of every given item (by uniqueID) and saves once.
  static void UnmarkNewItems(const std::vector<InventoryItem>& items);

  // Merging.
  /// A new, unstored item: the first item's id, uniqueID "temp_item_merge_result", the highest
  /// level, and the rarity one rung above the highest rung among them; both flags cleared. For
  /// an empty list, or when the highest rung is the top, the rarity is None.
  static InventoryItem GetMergeResult(const std::vector<InventoryItem>& itemsToMerge);
  /// All or nothing, in one saved step: the items leave, the result arrives (new uniqueID, new
  /// flag, equipped when any of them was). Then, in order: OnItemUnequipped for each equipped
  /// item that left (from the last item of the list to the first), OnItemAdded(result),
  /// OnItemEquipped(result) when it was equipped, OnItemMerged(result). Refused, changing
  /// nothing, when an item is not stored, is listed twice, or the result would have no rarity.
  /// The merge rule is the callers' (the merge screen, auto merge). Returns the result's
  /// uniqueID, or "" when refused.
  static std::string MergeItems(std::vector<InventoryItem> itemsToMerge);

  template <class V>
  void Fields(V& v) {
    v("inventoryData", inventoryData);
    v("itemsPresets", itemsPresets);
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  void GameLevelIndex_OnValueChanged(int level);
  static InventoryItemType TypeOf(const InventoryItem& item);
  /// Why a saved item does not fit the catalogue, or "".
  static std::string UnfitReason(const InventoryItem& item);

  engine::Subscription levelChanged;
  engine::Subscription selectRequest;
  std::optional<RemoteData> authored;

  static inline std::unique_ptr<InventoryPersistentData> persistentData;
  static inline Catalogue* catalogue = nullptr;
  static inline std::unique_ptr<Catalogue> emptyCatalogue;
  static inline std::unique_ptr<InventoryItemUpgradeHelper> upgradeHelper;
  static inline std::map<InventoryRarity, InventoryItemsPreset*> presetsMap;
  static inline bool isAvailable = false;
  static inline std::unique_ptr<InventoryWeaponInventory> weaponInventory;
  static inline const RemoteData* remote = nullptr;
};

}  // namespace Core::InventorySystem::Inventory

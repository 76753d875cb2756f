#pragma once
// The level rewards service: what the end of a level (a won last stage or any lost stage) pays.
//
// Currencies: one amount per formula of Remote().resourcesRewardsData, in list order:
//   level ^ valuePower * valueConst * valueMultiplier   (single precision, left to right)
// rounded to a multiple of 10 with halves to even (a positive amount that would become 0 keeps
// its own value rounded to a whole number). A formula whose amount is not a finite number or is
// negative pays 0, with an error line.
//
// Items: none below level Remote().levelsWithoutItems; a won level with a fixed entry gets copies
// of exactly those items; any other won level rolls itemsCountPerWin items, a lost stage
// itemsCountPerFail items. One rolled item: the outcome's rarity generator draws a rarity and
// that rarity's preset gives a copy of one of its items. A rarity without a preset (or an empty
// preset) rolls nothing, with an error line. A negative count rolls nothing; a count above
// MaxRolledItems is cut to it, with an error line.
//
// `level` is the saved 1-based level number ("game_level"), the level just played.
//
// Remote overlay: the "LevelsRewardsData" text of the remote configuration, when
// isOverwriteDataFromRemote is set. The tables by level and by rarity are built once at
// creation; a second entry with the same key is logged and the first one kept.
//
// Instance, Remote and the tables belong to the service created last (Remote() gives the
// authored defaults of a default record before creation).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generation/InventoryRarity.h"
#include "core/generation/Rarity_WeightedGenerator.h"
#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "meta/currencies/ConsumableType.h"
#include "meta/inventory/InventoryItem.h"
#include "meta/inventory/InventoryItemsPreset.h"
#include "meta/rewards/LevelRewardsData.h"
#include "platform/engine/DataAsset.h"

class AllLevelsRewardsData : public engine::DataAsset,
                             public Infrastructure::Services::IService,
                             public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "AllLevelsRewardsData";
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;
  using InventoryItemsPreset = Core::InventorySystem::Inventory::InventoryItemsPreset;
  using InventoryRarity = Core::InventorySystem::Inventory::InventoryRarity;

  /// The most items one level end rolls, whatever the remote counts say.
  static constexpr int MaxRolledItems = 20;

  /// One currency formula.
  struct ResourceRewardData {
    /// A label for the editor; nothing reads it.
    std::string resourceName;
    ConsumableType resourceType = ConsumableType::None;
    float valueConst = 0;
    float valueMultiplier = 1;
    float valuePower = 1;

    template <class V>
    void Fields(V& v) {
      v("resourceName", resourceName);
      v("resourceType", resourceType);
      v("valueConst", valueConst);
      v("valueMultiplier", valueMultiplier);
      v("valuePower", valuePower);
    }
  };

  /// The fixed items of one won level (1-based level number).
  struct ItemsRewardData {
    int level = 0;
    std::vector<InventoryItem> items;

    template <class V>
    void Fields(V& v) {
      v("level", level);
      v("items", items);
    }
  };

  /// Overlaid from the remote text "LevelsRewardsData".
  struct RemoteData : RemoteDataBase {
    int levelsWithoutItems = 2;
    int itemsCountPerWin = 2;
    int itemsCountPerFail = 1;
    bool calculatedRewardMultiplier = false;
    float failRewardMultiplier = 0.3f;
    std::vector<ResourceRewardData> resourcesRewardsData;
    std::vector<ItemsRewardData> itemsRewardsData;

    template <class V>
    void Fields(V& v) {
      v("levelsWithoutItems", levelsWithoutItems);
      v("itemsCountPerWin", itemsCountPerWin);
      v("itemsCountPerFail", itemsCountPerFail);
      v("calculatedRewardMultiplier", calculatedRewardMultiplier);
      v("failRewardMultiplier", failRewardMultiplier);
      v("resourcesRewardsData", resourcesRewardsData);
      v("itemsRewardsData", itemsRewardsData);
    }
  };

  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;
  /// One preset per rarity the generators can draw.
  std::vector<InventoryItemsPreset*> itemsPresets;
  Rarity_WeightedGenerator* itemsRarityGeneratorForWin = nullptr;
  Rarity_WeightedGenerator* itemsRarityGeneratorForFail = nullptr;

  static AllLevelsRewardsData* Instance() { return instance; }
  /// The record after the remote overlay (defaults before creation).
  static const RemoteData& Remote();
  static const std::map<int, ItemsRewardData>& ItemsRewardsByLevel() { return itemsRewardsByLevel; }
  static const std::map<InventoryRarity, InventoryItemsPreset*>& ItemsPresetsByRarity() { return itemsPresetsByRarity; }

  /// Instance, remote overlay, then the two tables, in that order.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override {}
  /// Starts from the authored record and, when the switch is set, lays the remote text over it.
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  /// A new record every call (the items are rolled anew every call).
  static LevelRewardsData GetData(int level, bool isLevelCompleted);
  static std::vector<Consumable> GetResourcesReward(int level);
  static std::vector<InventoryItem> GetItemsReward(int level, bool isLevelCompleted);
  /// The formula's amount at `level`, before any outcome multiplier.
  static float GetResourceValue(const ResourceRewardData& data, int level);

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
    v("itemsPresets", itemsPresets);
    v("itemsRarityGeneratorForWin", itemsRarityGeneratorForWin);
    v("itemsRarityGeneratorForFail", itemsRarityGeneratorForFail);
  }

 private:
  /// `count` rolls with `generator`; a missing generator rolls nothing, with an error line.
  static void RollItems(Rarity_WeightedGenerator* generator, int count, std::vector<InventoryItem>& into);
  static std::optional<InventoryItem> RollItem(Rarity_WeightedGenerator* generator);

  std::optional<RemoteData> authored;

  static inline AllLevelsRewardsData* instance = nullptr;
  static inline const RemoteData* remote = nullptr;
  static inline std::map<int, ItemsRewardData> itemsRewardsByLevel;
  static inline std::map<InventoryRarity, InventoryItemsPreset*> itemsPresetsByRarity;
};

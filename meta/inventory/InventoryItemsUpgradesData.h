#pragma once
// The level and rarity tables of items: the highest level of each rarity, the per-level
// modifier of each level stat, and the rarity bonus modifiers.
//
// Level modifier at level L of a per-level modifier with value v: v x L for Flat, (v - 1) x L + 1
// for any other modifier type (32-bit floats: Multiplier 1.1 at level 3 gives 1.3000001).
//
// The record can be replaced by the remote text "InventoryItemsUpgradesData". A remote record
// that leaves a rung of the ladder without a maximum level, gives a maximum level below 1, lists
// a rarity or a stat twice, has no per-level modifier, or carries a modifier value that is not a
// number is refused with a "[REMOTECONFIG]" line and the authored record is kept.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "core/generation/InventoryRarity.h"
#include "core/saves/RemoteDataBase.h"
#include "platform/engine/DataAsset.h"

namespace Core::InventorySystem::Inventory {

class InventoryItemsUpgradesData : public engine::DataAsset, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryItemsUpgradesData";
  using StatModifier = Core::Stats::Modifiers::StatModifier;
  using StatType = Core::Stats::StatType;

  struct RarityLevelsData {
    /// A label for content authors.
    std::string rarityName;
    InventoryRarity rarity = InventoryRarity::None;
    int maxLevel = 1;

    template <class V>
    void Fields(V& v) {
      v("rarityName", rarityName);
      v("rarity", rarity);
      v("maxLevel", maxLevel);
    }
  };

  /// The per-level modifier of one stat (the modifier's own statType is the key).
  struct StatUpgradeData {
    std::string statName;
    StatModifier statModifier;

    template <class V>
    void Fields(V& v) {
      v("statName", statName);
      v("statModifier", statModifier);
    }
  };

  /// Bonus modifiers of the listed rarities.
  struct RarityUpgradeData {
    std::string rarityName;
    std::vector<InventoryRarity> rarity;
    std::vector<StatUpgradeData> statsData;

    template <class V>
    void Fields(V& v) {
      v("rarityName", rarityName);
      v("rarity", rarity);
      v("statsData", statsData);
    }
  };

  struct RemoteData : RemoteDataRecord<RemoteData> {
    std::vector<RarityLevelsData> rarityLevelsData;
    std::vector<StatUpgradeData> statUpgradeData;
    std::vector<RarityUpgradeData> rarityUpgradeData;

    template <class V>
    void Fields(V& v) {
      v("rarityLevelsData", rarityLevelsData);
      v("statUpgradeData", statUpgradeData);
      v("rarityUpgradeData", rarityUpgradeData);
    }
  };

  bool isOverwriteDataFromRemote = false;
  RemoteData remoteData;

  /// Starts from the authored record and, when the switch is set, lays the remote text over it.
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;
  /// HandleRemoteData, then builds the two lookup tables (a second entry of a rarity or a stat is
  /// logged and the first one is used).
  void Initialize();

  const std::map<InventoryRarity, int>& MaxLevelByRarityMap() const { return maxLevelByRarityMap; }
  const std::map<StatType, StatModifier>& StatsByTypeMap() const { return statsByTypeMap; }

  /// The highest level of the rarity; 1, with an error line, for a rarity without an entry.
  int GetMaxLevel(InventoryRarity rarity) const;
  /// A new copy of the stat's per-level modifier with its value scaled to `itemLevel`; a Flat 0
  /// modifier of that stat, with an error line, when the stat has no entry.
  StatModifier GetLevelStatsModifier(StatType statType, int itemLevel) const;
  /// The first bonus, walking the groups in order, of a group that lists `rarity` and holds a
  /// modifier of `statType`; the table's own object (callers only read it), or null.
  const StatModifier* GetRarityStatsModifier(StatType statType, InventoryRarity rarity) const;

  /// The value of a per-level modifier with value `value` at `itemLevel`.
  static float ScaleToLevel(const StatModifier& modifier, int itemLevel);
  /// What breaks the rules above, or "" when the record is sound.
  static std::string Problem(const RemoteData& data);

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  std::map<InventoryRarity, int> maxLevelByRarityMap;
  std::map<StatType, StatModifier> statsByTypeMap;
  std::optional<RemoteData> authored;
};

}  // namespace Core::InventorySystem::Inventory

#pragma once
// Total power: one whole number for the strength of the player's build: a base value, plus the
// power of every equipped item, plus the power of every bought talent. A bonus becomes power
// through its stat's row: (value for Flat, value - 1 otherwise) / statMultiplier x powerPerStat,
// in 32-bit floats, rounded to the nearest whole number with ties to even.
//
// OnTotalPowerChanged(previous, current) follows every change of the total: an equip, an
// unequip (also through a merge or a recycle), a swap of the item in a slot, an upgrade of an
// equipped item and a talent purchase. `previous` is the total before the change, so the
// difference is what the change added (new minus old for a swap); it is raised also when the
// two are equal.
//
// A bonus whose stat has no row, or whose row has a multiplier of 0 or not a number, counts 0
// with an error line.
#include <map>
#include <string_view>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "core/services/IService.h"
#include "meta/inventory/InventoryItem.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

class TotalPowerService : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "TotalPowerService";
  using StatModifier = Core::Stats::Modifiers::StatModifier;
  using StatType = Core::Stats::StatType;
  using InventoryItem = Core::InventorySystem::Inventory::InventoryItem;

  struct StatInfluence {
    StatType statType = StatType::None;
    float statMultiplier = 1;
    float powerPerStat = 1;

    template <class V>
    void Fields(V& v) {
      v("statType", statType);
      v("statMultiplier", statMultiplier);
      v("powerPerStat", powerPerStat);
    }
  };

  int baseTotalPowerValue = 1000;
  std::vector<StatInfluence> statInfluences;

  static int BaseTotalPower() { return baseTotalPower; }
  static const std::map<StatType, StatInfluence>& StatInfluenceMap() { return statInfluenceMap; }
  /// (previousPowerValue, currentPowerValue).
  static inline engine::Event<int, int> OnTotalPowerChanged;

  /// Subscribes to the inventory's equip, unequip and upgrade events and to talent purchases,
  /// copies the base value and builds the stat table.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override;

  static int GetTotalPowerValue();
  static int GetInventoryItemsPower();
  static int GetTalentsItemsPower();
  /// The power of one item, equipped or not (0 for an item the catalogue lacks).
  static int GetItemPower(const InventoryItem& item);
  /// The item's level bonus, then its rarity bonuses for each main rarity up to its own (those
  /// that exist).
  static std::vector<StatModifier> GetItemsModifiers(const InventoryItem& item);
  static int GetPowerFromModifier(const StatModifier& modifier);

  template <class V>
  void Fields(V& v) {
    v("baseTotalPowerValue", baseTotalPowerValue);
    v("statInfluences", statInfluences);
  }

 private:
  /// Raises the change from the total last reported to the total now.
  void ReportChange();

  engine::SubscriptionSet subscriptions;
  int reportedTotal = 0;

  static inline int baseTotalPower = 0;
  static inline std::map<StatType, StatInfluence> statInfluenceMap;
};

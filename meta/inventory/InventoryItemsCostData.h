#pragma once
// What raising an item's level costs: one amount per currency entry, priced for the item's
// current level L as RoundToValue(valueMultiplier x (valueConst x L^valuePower), 10, CLOSEST) in
// 32-bit floats (100, 1, 1.5 give 100, 280, 520, 800, 1120 for levels 1 to 5).
//
// The record can be replaced by the remote text "InventoryItemsCostData". A remote record with
// no entry, a currency of None, or a constant, multiplier or exponent that is negative, not a
// number, or (for the multiplier) zero is refused with a "[REMOTECONFIG]" line and the authored
// record is kept.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/saves/RemoteDataBase.h"
#include "meta/currencies/Consumable.h"
#include "meta/inventory/InventoryItem.h"
#include "platform/engine/DataAsset.h"

namespace Core::InventorySystem::Inventory {

class InventoryItemsCostData : public engine::DataAsset, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "Core.InventorySystem.Inventory.InventoryItemsCostData";

  /// One currency that every upgrade costs.
  struct ResourceCostData {
    /// A label for content authors.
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

  struct RemoteData : RemoteDataRecord<RemoteData> {
    std::vector<ResourceCostData> resourcesCostData;

    template <class V>
    void Fields(V& v) {
      v("resourcesCostData", resourcesCostData);
    }
  };

  bool isOverwriteDataFromRemote = false;
  RemoteData remoteData;

  /// Starts from the authored record and, when the switch is set, lays the remote text over it.
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;
  void Initialize() { HandleRemoteData(); }

  /// One amount per entry, in entry order, for going from the item's level to the next.
  std::vector<Consumable> GetItemUpgradeCost(const InventoryItem& item) const;
  /// itemLevel^valuePower x valueConst x valueMultiplier, unrounded.
  static float CalculateCost(int itemLevel, float valueConst, float valueMultiplier, float valuePower);
  /// The rounded amount of one entry at `itemLevel`.
  static float EntryCost(const ResourceCostData& entry, int itemLevel);

  /// What breaks the rules above, or "" when the record is sound.
  static std::string Problem(const RemoteData& data);

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  std::optional<RemoteData> authored;
};

}  // namespace Core::InventorySystem::Inventory

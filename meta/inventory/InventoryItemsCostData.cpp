/*
 * Turns an item's level into a list of currency costs, one for each entry of remoteData.
 * HandleRemoteData decides which record that is, the authored one or a remote overlay that passed
 * Problem. Costs asked for before it has run come from the record as authored.
 */
#include "meta/inventory/InventoryItemsCostData.h"

#include <cmath>

#include <fmt/format.h>

#include "core/extensions/NumberExtensions.h"
#include "meta/RecordChecks.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

namespace Core::InventorySystem::Inventory {

namespace {
constexpr std::string_view RemoteTextName = "InventoryItemsCostData";
}

void InventoryItemsCostData::HandleRemoteData(RemoteDataBase*) {
  // Every call starts again from the authored record, so a second start-up in one process does
  // not stack overlays.
  if (!authored) {
    // Taken once, before the first overlay, since remoteData may later hold remote values. A
    // problem in the authored record is logged, but the record stays in use.
    authored = remoteData;
    if (std::string problem = Problem(remoteData); !problem.empty())
      engine::Debug::LogError("InventoryItemsCostData " + name + ": " + problem + ".");
  }
  remoteData = *authored;
  const std::string& text = HalvoraSpace::HalvoraManager::remoteConfig.InventoryItemsCostData;
  if (!isOverwriteDataFromRemote || engine::Json::IsBlank(text)) return;
  OverwriteFromRemote(true, text, remoteData, RemoteTextName);
  // The check covers the record after the overlay, and a failure restores the authored copy whole,
  // so remote and authored values are not left mixed.
  if (std::string problem = Problem(remoteData); !problem.empty()) {
    Meta::RefuseRemote(RemoteTextName, problem);
    remoteData = *authored;
  }
}

// Returns the first problem found; empty text means the record is accepted. A valueConst of 0 is
// allowed and makes the entry free, and a valuePower of 0 gives the same cost at every level.
std::string InventoryItemsCostData::Problem(const RemoteData& data) {
  if (data.resourcesCostData.empty()) return "resourcesCostData is empty";
  for (size_t i = 0; i < data.resourcesCostData.size(); ++i) {
    const ResourceCostData& e = data.resourcesCostData[i];
    if (e.resourceType == ConsumableType::None) return fmt::format("resourcesCostData[{}] names no currency", i);
    // The finite test is needed because NaN < 0 is false and would pass.
    if (!std::isfinite(e.valueConst) || e.valueConst < 0)
      return fmt::format("resourcesCostData[{}].valueConst {} is not a cost", i, e.valueConst);
    if (!std::isfinite(e.valueMultiplier) || e.valueMultiplier <= 0)
      return fmt::format("resourcesCostData[{}].valueMultiplier {} is not above 0", i, e.valueMultiplier);
    if (!std::isfinite(e.valuePower) || e.valuePower < 0)
      return fmt::format("resourcesCostData[{}].valuePower {} is negative", i, e.valuePower);
  }
  return {};
}

float InventoryItemsCostData::CalculateCost(int itemLevel, float valueConst, float valueMultiplier, float valuePower) {
  return std::pow(static_cast<float>(itemLevel), valuePower) * valueConst * valueMultiplier;
}

// With level 3, constant 25, multiplier 1.5 and power 1, the steps are 3, 75 and 112.5, which is
// then rounded. Keep the grouping of the products: another order can change the last bits of a
// float and tip a value at a rounding boundary.
float InventoryItemsCostData::EntryCost(const ResourceCostData& entry, int itemLevel) {
  const float a = std::pow(static_cast<float>(itemLevel), entry.valuePower);
  const float v = entry.valueMultiplier * (entry.valueConst * a);
  return static_cast<float>(Extensions::RoundToValue(v, 10, Extensions::RoundType::CLOSEST));
}

// The costs keep the order of the entries, which is also the order in which they are paid.
std::vector<Consumable> InventoryItemsCostData::GetItemUpgradeCost(const InventoryItem& item) const {
  std::vector<Consumable> cost;
  cost.reserve(remoteData.resourcesCostData.size());
  for (const ResourceCostData& entry : remoteData.resourcesCostData)
    cost.emplace_back(entry.resourceType, EntryCost(entry, item.level));
  return cost;
}

}  // namespace Core::InventorySystem::Inventory

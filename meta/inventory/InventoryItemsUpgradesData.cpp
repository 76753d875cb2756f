/*
 * Answers how an item's level and rarity change its stats and how high its level may go.
 * HandleRemoteData chooses between the authored and the remote record with the help of Problem,
 * and Initialize turns the chosen record into two maps for GetMaxLevel and GetLevelStatsModifier.
 * GetRarityStatsModifier searches the record itself. Initialize has to run before the map lookups,
 * and again when the record changes, since the maps are copies that do not follow it.
 */
#include "meta/inventory/InventoryItemsUpgradesData.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "meta/RecordChecks.h"
#include "meta/inventory/InventoryRarityData.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

namespace Core::InventorySystem::Inventory {

namespace {
constexpr std::string_view RemoteTextName = "InventoryItemsUpgradesData";
using Core::Stats::Modifiers::StatModifierType;
}  // namespace

void InventoryItemsUpgradesData::HandleRemoteData(RemoteDataBase*) {
  // The first call keeps the record as authored, before remote text can touch it; later calls
  // start again from that copy, so a withdrawn remote text leaves nothing behind. A problem in the
  // authored record is only logged and the record stays in use.
  if (!authored) {
    authored = remoteData;
    if (std::string problem = Problem(remoteData); !problem.empty())
      engine::Debug::LogError("InventoryItemsUpgradesData " + name + ": " + problem + ".");
  }
  remoteData = *authored;
  const std::string& text = HalvoraSpace::HalvoraManager::remoteConfig.InventoryItemsUpgradesData;
  if (!isOverwriteDataFromRemote || engine::Json::IsBlank(text)) return;
  OverwriteFromRemote(true, text, remoteData, RemoteTextName);
  // The remote text is written straight into remoteData, so a refused record is undone as a whole
  // by copying the authored one back.
  if (std::string problem = Problem(remoteData); !problem.empty()) {
    Meta::RefuseRemote(RemoteTextName, problem);
    remoteData = *authored;
  }
}

std::string InventoryItemsUpgradesData::Problem(const RemoteData& data) {
  std::set<InventoryRarity> rarities;
  for (const RarityLevelsData& e : data.rarityLevelsData) {
    if (!InventoryRarityData::IsOnLadder(e.rarity))
      return fmt::format("rarityLevelsData names rarity {}, which is not on the ladder", static_cast<int>(e.rarity));
    if (!rarities.insert(e.rarity).second)
      return fmt::format("rarityLevelsData lists rarity {} twice", static_cast<int>(e.rarity));
    if (e.maxLevel < 1)
      return fmt::format("the maximum level {} of rarity {} is below 1", e.maxLevel, static_cast<int>(e.rarity));
  }
  // The loop above let in only distinct rungs, so once each rung is found here the list holds
  // exactly one entry per rung.
  for (const auto& [rarity, order] : InventoryRarityData::OrderMap()) {
    if (!rarities.contains(rarity))
      return fmt::format("rarityLevelsData has no maximum level for rarity {}", static_cast<int>(rarity));
  }
  if (data.statUpgradeData.empty()) return "statUpgradeData is empty";
  std::set<StatType> stats;
  for (const StatUpgradeData& e : data.statUpgradeData) {
    if (!stats.insert(e.statModifier.statType).second)
      return fmt::format("statUpgradeData lists stat {} twice", static_cast<int>(e.statModifier.statType));
    if (!std::isfinite(e.statModifier.value))
      return fmt::format("the per-level value of stat {} is not a number", static_cast<int>(e.statModifier.statType));
  }
  // Repeated stats and rarities are allowed among the bonuses, because the lookup takes the first
  // match.
  for (const RarityUpgradeData& group : data.rarityUpgradeData) {
    for (const StatUpgradeData& e : group.statsData) {
      if (!std::isfinite(e.statModifier.value))
        return fmt::format("a rarity bonus of stat {} is not a number", static_cast<int>(e.statModifier.statType));
    }
  }
  return {};
}

void InventoryItemsUpgradesData::Initialize() {
  HandleRemoteData();
  maxLevelByRarityMap.clear();
  statsByTypeMap.clear();
  for (const RarityLevelsData& e : remoteData.rarityLevelsData) {
    if (!maxLevelByRarityMap.emplace(e.rarity, e.maxLevel).second)
      engine::Debug::LogError(fmt::format("InventoryItemsUpgradesData {}: rarity {} has two maximum levels; the first is used.",
                                          name, static_cast<int>(e.rarity)));
  }
  for (const StatUpgradeData& e : remoteData.statUpgradeData) {
    if (!statsByTypeMap.emplace(e.statModifier.statType, e.statModifier).second)
      engine::Debug::LogError(fmt::format("InventoryItemsUpgradesData {}: stat {} has two per-level modifiers; the first is used.",
                                          name, static_cast<int>(e.statModifier.statType)));
  }
}

int InventoryItemsUpgradesData::GetMaxLevel(InventoryRarity rarity) const {
  auto it = maxLevelByRarityMap.find(rarity);
  if (it != maxLevelByRarityMap.end()) return it->second;
  engine::Debug::LogError(fmt::format("InventoryItemsUpgradesData {}: rarity {} has no maximum level; items of it stay at level 1.",
                                      name, static_cast<int>(rarity)));
  return 1;
}

// Both forms give the stored value at level 1, up to float rounding. A Multiplier grows by its
// distance from 1 instead of compounding: 1.5 at level 3 gives 0.5 x 3 + 1 = 2.5, not 1.5^3 =
// 3.375. Flat 5 at level 3 gives 15.
float InventoryItemsUpgradesData::ScaleToLevel(const StatModifier& modifier, int itemLevel) {
  const float level = static_cast<float>(itemLevel);
  if (modifier.modifierType == StatModifierType::Flat) return modifier.value * level;
  return (modifier.value - 1.0f) * level + 1.0f;
}

InventoryItemsUpgradesData::StatModifier InventoryItemsUpgradesData::GetLevelStatsModifier(StatType statType,
                                                                                           int itemLevel) const {
  auto it = statsByTypeMap.find(statType);
  if (it == statsByTypeMap.end()) {
    engine::Debug::LogError(fmt::format("InventoryItemsUpgradesData {}: stat {} has no per-level modifier; the level adds nothing.",
                                        name, static_cast<int>(statType)));
    return StatModifier(statType, 0.0f, StatModifierType::Flat);
  }
  // Works on a copy, since scaling the map's entry would make each call build on the last.
  StatModifier modifier(it->second);
  modifier.value = ScaleToLevel(it->second, itemLevel);
  return modifier;
}

const InventoryItemsUpgradesData::StatModifier* InventoryItemsUpgradesData::GetRarityStatsModifier(
    StatType statType, InventoryRarity rarity) const {
  // A group that lists the rarity but lacks the stat does not end the search; a later group may
  // still supply it. The pointer leads into remoteData, so it must not be kept across
  // HandleRemoteData.
  for (const RarityUpgradeData& group : remoteData.rarityUpgradeData) {
    if (std::find(group.rarity.begin(), group.rarity.end(), rarity) == group.rarity.end()) continue;
    for (const StatUpgradeData& e : group.statsData)
      if (e.statModifier.statType == statType) return &e.statModifier;
  }
  return nullptr;
}

}  // namespace Core::InventorySystem::Inventory

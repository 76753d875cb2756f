/*
 * Works out what a level pays: resource amounts from a formula for each resource, and items either
 * fixed for the level or rolled by rarity. OnServiceCreated overlays the remote record, then
 * indexes fixed items by level and presets by rarity. GetData and its helpers are static and read
 * that shared state, so items can be given only after creation has filled it.
 */
#include "meta/rewards/AllLevelsRewardsData.h"

#include <fmt/format.h>

#include <cmath>

#include "core/extensions/NumberExtensions.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

namespace {
constexpr const char* RemoteTextName = "LevelsRewardsData";
}

const AllLevelsRewardsData::RemoteData& AllLevelsRewardsData::Remote() {
  // Stands in until HandleRemoteData has set the pointer.
  static const RemoteData defaults{};
  return remote != nullptr ? *remote : defaults;
}

void AllLevelsRewardsData::OnServiceCreated() {
  // The static GetItemsReward reaches the two rarity generators through this pointer.
  instance = this;
  HandleRemoteData();

  // Both tables keep the first entry of a key: a duplicate is a content or remote error and must
  // not stop the boot.
  itemsRewardsByLevel.clear();
  // Reads the record after the overlay above, so remote entries are included. The entries are
  // copied into the table, so calling HandleRemoteData alone later does not change the fixed
  // items.
  for (const ItemsRewardData& entry : Remote().itemsRewardsData) {
    if (!itemsRewardsByLevel.emplace(entry.level, entry).second)
      engine::Debug::LogError(fmt::format(
          "AllLevelsRewardsData: the fixed items of level {} are listed twice; the first entry is used.", entry.level));
  }
  itemsPresetsByRarity.clear();
  for (InventoryItemsPreset* preset : itemsPresets) {
    if (preset == nullptr) {
      engine::Debug::LogError("AllLevelsRewardsData: an items preset is missing; it is skipped.");
      continue;
    }
    if (!itemsPresetsByRarity.emplace(preset->rarity, preset).second)
      engine::Debug::LogError(fmt::format(
          "AllLevelsRewardsData: two items presets have the rarity {}; the first one is used.",
          static_cast<int>(preset->rarity)));
  }
}

void AllLevelsRewardsData::HandleRemoteData(RemoteDataBase*) {
  // The first call saves the authored record and every call starts from it, so repeated overlays
  // do not build on each other.
  if (!authored) authored = remoteData;
  remoteData = *authored;
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.LevelsRewardsData,
                      remoteData, RemoteTextName);
  remote = &remoteData;
}

LevelRewardsData AllLevelsRewardsData::GetData(int level, bool isLevelCompleted) {
  LevelRewardsData data;
  data.resources = GetResourcesReward(level);
  data.items = GetItemsReward(level, isLevelCompleted);
  return data;
}

float AllLevelsRewardsData::GetResourceValue(const ResourceRewardData& data, int level) {
  // Single precision throughout, in this order: the reward amounts depend on it.
  const float powered = std::pow(static_cast<float>(level), data.valuePower);
  const float raw = powered * data.valueConst * data.valueMultiplier;
  // For example, level 0 with a negative power gives infinity, which must not reach the player's
  // balance.
  if (!std::isfinite(raw) || raw < 0) {
    engine::Debug::LogError(fmt::format(
        "AllLevelsRewardsData: the reward formula \"{}\" gives {} at level {}; it pays 0.", data.resourceName,
        raw, level));
    return 0;
  }
  // Amounts go to the closest multiple of 10: level 4 with power 2, constant 3 and multiplier 1
  // gives 16 x 3 = 48, which pays 50.
  return static_cast<float>(Extensions::RoundToValue(raw, 10, Extensions::RoundType::CLOSEST));
}

std::vector<Consumable> AllLevelsRewardsData::GetResourcesReward(int level) {
  std::vector<Consumable> resources;
  // Each row gives its own entry, even when its value is 0 or its resource type repeats.
  for (const ResourceRewardData& data : Remote().resourcesRewardsData)
    resources.emplace_back(data.resourceType, GetResourceValue(data, level));
  return resources;
}

std::vector<AllLevelsRewardsData::InventoryItem> AllLevelsRewardsData::GetItemsReward(int level,
                                                                                     bool isLevelCompleted) {
  std::vector<InventoryItem> items;
  const RemoteData& r = Remote();
  // The bound itself is not excluded: with levelsWithoutItems at 3, level 2 gives no items and
  // level 3 can. This also holds back fixed items.
  if (level < r.levelsWithoutItems) return items;
  if (isLevelCompleted) {
    auto fixed = itemsRewardsByLevel.find(level);
    // A fixed entry replaces the roll entirely, even if its list is empty. Only a completed level
    // looks for one; a failed level goes straight to its own generator and count.
    if (fixed != itemsRewardsByLevel.end()) {
      for (const InventoryItem& item : fixed->second.items) items.push_back(InventoryItem::Copy(item));
      return items;
    }
    RollItems(instance ? instance->itemsRarityGeneratorForWin : nullptr, r.itemsCountPerWin, items);
  } else {
    RollItems(instance ? instance->itemsRarityGeneratorForFail : nullptr, r.itemsCountPerFail, items);
  }
  return items;
}

void AllLevelsRewardsData::RollItems(Rarity_WeightedGenerator* generator, int count, std::vector<InventoryItem>& into) {
  // A count of 0 is a valid setting and returns before the generator is checked, so it needs no
  // generator and logs nothing.
  if (count <= 0) return;
  if (count > MaxRolledItems) {
    engine::Debug::LogError(fmt::format("AllLevelsRewardsData: {} reward items asked for; {} are rolled.", count,
                                        MaxRolledItems));
    // Caps the loop below, since the count comes from a record that remote data can overwrite.
    count = MaxRolledItems;
  }
  if (generator == nullptr) {
    engine::Debug::LogError("AllLevelsRewardsData: no rarity generator is set; no reward items are rolled.");
    return;
  }
  for (int i = 0; i < count; ++i) {
    // A roll that gives no item is not repeated, so the list can end up shorter than count.
    if (std::optional<InventoryItem> item = RollItem(generator)) into.push_back(std::move(*item));
  }
}

std::optional<AllLevelsRewardsData::InventoryItem> AllLevelsRewardsData::RollItem(Rarity_WeightedGenerator* generator) {
  const InventoryRarity rarity = generator->GetGeneratedValue();
  // The generator picks only the rarity; the preset registered for it then picks the item.
  auto preset = itemsPresetsByRarity.find(rarity);
  if (preset == itemsPresetsByRarity.end()) {
    engine::Debug::LogError(fmt::format(
        "AllLevelsRewardsData: no items preset has the rarity {}; that reward item is not given.",
        static_cast<int>(rarity)));
    return std::nullopt;
  }
  // GetRandomItem logs an empty preset itself.
  return preset->second->GetRandomItem();
}

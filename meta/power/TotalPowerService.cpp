/*
 * Turns equipped items and bought talents into one number and reports when it may have changed.
 * Items and talents are first reduced to stat modifiers, and each modifier is converted by
 * GetPowerFromModifier through a static table built in OnServiceCreated. Inventory and talent
 * events lead to ReportChange, which recomputes the whole total instead of adding a difference.
 */
#include "meta/power/TotalPowerService.h"

#include <cmath>

#include <fmt/format.h>

#include "core/services/Service.h"
#include "meta/inventory/InventoryRarityData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"

using Core::InventorySystem::Inventory::InventoryItemData;
using Core::InventorySystem::Inventory::InventoryRarity;
using Core::InventorySystem::Inventory::InventoryRarityData;
using Core::InventorySystem::Inventory::InventoryService;
using Core::Stats::Modifiers::StatModifierType;
using Infrastructure::Services::Service;

void TotalPowerService::OnServiceCreated() {
  baseTotalPower = baseTotalPowerValue;
  statInfluenceMap.clear();
  for (const StatInfluence& row : statInfluences) {
    // emplace leaves an existing key alone, which is what keeps the first row.
    if (!statInfluenceMap.emplace(row.statType, row).second)
      engine::Debug::LogError(fmt::format("TotalPowerService {}: stat {} has two rows; the first one is used.", name,
                                          static_cast<int>(row.statType)));
    // The row stays in the table even so; GetPowerFromModifier tests it again and returns 0
    // without another error line.
    if (!std::isfinite(row.statMultiplier) || row.statMultiplier == 0 || !std::isfinite(row.powerPerStat))
      engine::Debug::LogError(fmt::format("TotalPowerService {}: the row of stat {} cannot convert bonuses; they count 0.",
                                          name, static_cast<int>(row.statType)));
  }
  // Dropping earlier subscriptions keeps a repeated creation from reporting each change twice.
  subscriptions.Reset();
  // Each change is measured against the total last reported, which covers a silent swap of the
  // item in a slot and a merge whose items have already left when its events come.
  subscriptions += InventoryService::OnItemEquipped.Subscribe([this](const std::string&) { ReportChange(); });
  subscriptions += InventoryService::OnItemUnequipped.Subscribe([this](const std::string&) { ReportChange(); });
  subscriptions += InventoryService::OnItemUpgraded.Subscribe([this](const std::string& uniqueID, int levels) {
    // Upgrading an item that is not equipped leaves the total as it was, so it is not reported.
    if (levels > 0 && InventoryService::HasEquippedItem(uniqueID)) ReportChange();
  });
  subscriptions += TalentService::OnTalentPurchased.Subscribe([this](int, bool) { ReportChange(); });
  // Sets the starting point for the first report without raising an event. It has to follow the
  // table's construction, since the total is computed from it.
  reportedTotal = GetTotalPowerValue();
}

void TotalPowerService::OnServiceDestroyed() { subscriptions.Reset(); }

void TotalPowerService::ReportChange() {
  const int previous = reportedTotal;
  const int current = GetTotalPowerValue();
  // Stored before the event is raised, so a handler that causes another change has it measured
  // from the new total.
  reportedTotal = current;
  OnTotalPowerChanged(previous, current);
}

int TotalPowerService::GetTotalPowerValue() {
  // Adding in double keeps the three parts from overflowing an int before the conversion.
  return engine::Mathf::ToInt(static_cast<double>(baseTotalPower) + GetInventoryItemsPower() + GetTalentsItemsPower());
}

int TotalPowerService::GetInventoryItemsPower() {
  double sum = 0;
  for (const InventoryItem& item : InventoryService::GetEquippedItems()) sum += GetItemPower(item);
  return engine::Mathf::ToInt(sum);
}

int TotalPowerService::GetTalentsItemsPower() {
  if (!Service::Has<TalentService>()) return 0;
  double sum = 0;
  for (const StatModifier& m : Service::Get<TalentService>().GetTalentsModifiers()) sum += GetPowerFromModifier(m);
  return engine::Mathf::ToInt(sum);
}

int TotalPowerService::GetItemPower(const InventoryItem& item) {
  double sum = 0;
  for (const StatModifier& m : GetItemsModifiers(item)) sum += GetPowerFromModifier(m);
  return engine::Mathf::ToInt(sum);
}

std::vector<TotalPowerService::StatModifier> TotalPowerService::GetItemsModifiers(const InventoryItem& item) {
  std::vector<StatModifier> modifiers;
  const InventoryItemData* data = InventoryService::GetItemData(item);
  // An item with no catalogue entry or with a rarity off the ladder gives no modifiers at all, not
  // even its level bonus, so its power is 0.
  if (data == nullptr || !InventoryRarityData::IsOnLadder(item.rarity)) return modifiers;
  modifiers.push_back(InventoryService::GetItemLevelStatsModifier(data->attributes.statType, item.level));
  std::vector<InventoryRarity> listed;
  const int top = InventoryRarityData::GetOrder(item.rarity);
  // Climbs from the lowest rung to the item's own. Sub-rarities are passed over, and listed keeps
  // each main rarity once even if several orders lead to it, so no bonus is counted twice.
  for (int order = 0; order <= top; ++order) {
    const InventoryRarity r = InventoryRarityData::GetRarity(order);
    if (r == InventoryRarity::None || InventoryRarityData::IsSubRarity(r)) continue;
    if (std::find(listed.begin(), listed.end(), r) != listed.end()) continue;
    listed.push_back(r);
  }
  for (InventoryRarity r : listed) {
    if (const StatModifier* bonus = InventoryService::GetItemRarityStatsModifier(data->attributes.GetRarityStat(r), r))
      modifiers.push_back(*bonus);
  }
  return modifiers;
}

// Rounding happens for each modifier, not on the sum: two bonuses worth 0.4 each add 0, not 1.
int TotalPowerService::GetPowerFromModifier(const StatModifier& modifier) {
  auto it = statInfluenceMap.find(modifier.statType);
  if (it == statInfluenceMap.end()) {
    engine::Debug::LogError(fmt::format("TotalPowerService: stat {} has no power row; its bonus counts 0.",
                                        static_cast<int>(modifier.statType)));
    return 0;
  }
  const StatInfluence& row = it->second;
  if (!std::isfinite(row.statMultiplier) || row.statMultiplier == 0 || !std::isfinite(row.powerPerStat)) return 0;
  // Values that are not Flat are factors around 1, so only the part beyond 1 earns power. With
  // multiplier 0.1 and 10 power per stat, a factor of 1.2 gives 0.2 / 0.1 x 10 = 20; a Flat 30
  // with multiplier 10 and 5 per stat gives 15.
  const float base = modifier.modifierType == StatModifierType::Flat ? modifier.value : modifier.value - 1.0f;
  const float p = base / row.statMultiplier * row.powerPerStat;
  return engine::Mathf::RoundToInt(p);
}

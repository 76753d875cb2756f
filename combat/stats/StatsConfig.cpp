/*
 * Manages a list of shared stats together with a lookup table of raw pointers into it. The list
 * owns the stats and keeps their order, while lookups by type go through the table, which is built
 * on first use. Modifier calls find their stat through that table and leave evaluation and events
 * to the stat itself. Merging and copying differ in ownership: a merge can share stat objects
 * between containers, a copy never does.
 */
#include "combat/stats/StatsConfig.h"

#include <fmt/format.h>

#include <utility>

#include "combat/stats/StatTypeName.h"
#include "platform/engine/Debug.h"

namespace Core::Stats {

using Modifiers::StatModifier;
using Modifiers::StatModifierType;

const std::unordered_map<StatType, Stat*>& StatsConfig::StatByType() {
  if (!tableBuilt) BuildTable();
  return statsByType;
}

// The list is public, but the table is not rebuilt when the list is edited directly after the
// first lookup. Removing a stat that way would leave its raw pointer behind in the table.
void StatsConfig::BuildTable() {
  tableBuilt = true;
  statsByType.clear();
  for (const auto& stat : stats) {
    if (!stat) {
      engine::Debug::LogError(fmt::format("Something wrong: StatsConfig <{0}> lists an empty stat.", name), this);
      continue;
    }
    // A repeated type is left out of the table only; it stays in the list, so GetAllStats and
    // CreateCopy still include it.
    if (!statsByType.emplace(stat->Type(), stat.get()).second) {
      engine::Debug::LogError(
          fmt::format("Something wrong: StatsConfig <{0}> lists the stat type <{1}> twice; the first one is used.",
                      name, ToString(stat->Type())),
          this);
    }
  }
}

bool StatsConfig::AddStat(std::shared_ptr<Stat> stat) {
  if (!stat) {
    engine::Debug::LogError(fmt::format("Something wrong: you trying to add an empty stat to StatsConfig <{0}>.", name),
                            this);
    return false;
  }
  if (GetStat(stat->Type()) != nullptr) {
    engine::Debug::LogError(
        fmt::format("Something wrong: you trying to add stat with type <{0}> that already present in StatsConfig <{1}>.",
                    ToString(stat->Type()), name),
        this);
    return false;
  }
  StatByType();  // the table exists before the new stat joins it
  // Must come before the push, because moving the pointer into the list leaves `stat` null.
  statsByType.emplace(stat->Type(), stat.get());
  stats.push_back(std::move(stat));
  return true;
}

void StatsConfig::AddStats(IStatsProvider& statsProvider, const std::string& source) {
  // This walks a separate list of shared pointers, so stats appended to either container meanwhile
  // do not disturb the loop.
  for (const std::shared_ptr<Stat>& other : statsProvider.GetAllStats()) {
    if (!other) continue;
    if (Stat* own = GetStat(other->Type())) {
      const float value = other->Value();
      // The merged value counts as Flat, so this stat's own multipliers scale it too: own base 5
      // with Multiplier 2, merged with a stat worth 12, gives (5 + 12) x 2 = 34.
      own->AddModifier(StatModifier(other->Type(), value, StatModifierType::Flat, source));
    } else {
      AddStat(other);
    }
  }
}

Stat* StatsConfig::GetStat(StatType type) {
  const auto& table = StatByType();
  auto it = table.find(type);
  return it != table.end() ? it->second : nullptr;
}

std::vector<std::shared_ptr<Stat>> StatsConfig::GetAllStats() { return stats; }

bool StatsConfig::HasStat(StatType type) { return GetStat(type) != nullptr; }

bool StatsConfig::TryGetStat(StatType type, Stat*& stat) {
  stat = GetStat(type);
  return stat != nullptr;
}

void StatsConfig::AddModifier(const StatModifier* statModifier) {
  if (statModifier == nullptr) return;
  // Copy first: the modifier may live in one of this container's own lists.
  const StatModifier modifier = *statModifier;
  // A stat created here starts from base 0, so a Flat 5 makes it 5 while a Multiplier alone leaves
  // it at 0.
  if (!HasStat(modifier.statType)) AddStat(std::make_shared<Stat>(modifier.statType, 0.0f));
  GetStat(modifier.statType)->AddModifier(modifier);
}

void StatsConfig::RemoveModifier(const StatModifier* statModifier) {
  if (statModifier == nullptr) return;
  const StatModifier modifier = *statModifier;
  if (Stat* stat = GetStat(modifier.statType)) stat->RemoveModifier(modifier);
}

void StatsConfig::AddModifiers(const std::vector<StatModifier>& modifiers) {
  // Over a copy: a listener of a stat's change may change the caller's list meanwhile.
  const std::vector<StatModifier> list = modifiers;
  for (const StatModifier& m : list) AddModifier(&m);
}

void StatsConfig::RemoveModifiers(const std::vector<StatModifier>& modifiers) {
  // The argument may be a stat's own modifier list, which shrinks as its entries are removed.
  const std::vector<StatModifier> list = modifiers;
  for (const StatModifier& m : list) RemoveModifier(&m);
}

std::unique_ptr<StatsConfig> StatsConfig::CreateCopy() const {
  auto copy = engine::DataAsset::Create<StatsConfig>(name);
  engine::CopyFields(*this, *copy);  // each stat copied into a new one (Stat.h)
  // Empty entries go before the table is built, so the copy logs no error for them.
  std::erase(copy->stats, nullptr);
  // The table is not among the copied fields; it has to be built from the new stats so that it
  // points at them and not at the source's.
  copy->BuildTable();
  return copy;
}

}  // namespace Core::Stats

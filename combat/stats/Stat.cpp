/*
 * Keeps a stat's stored total in step with its base value, range and modifiers. Reads and most
 * list changes go through one private evaluation, which recalculates through StatCalculator,
 * stores the result and then decides whether to raise the change event.
 */
#include "combat/stats/Stat.h"

#include <algorithm>
#include <cmath>

#include "combat/stats/StatCalculator.h"

namespace Core::Stats {

using Modifiers::StatModifier;

Stat::Stat(StatType type, float baseValue) : type(type), baseValue(baseValue) {}

Stat::Stat(const Stat& stat) { engine::CopyFields(stat, *this); }

float Stat::Value() {
  // The fields are public and may have been changed without an evaluation, so a read recalculates
  // first and may itself raise the event.
  UpdateTotalValue();
  return totalValue;
}

void Stat::AddModifier(const StatModifier& statModifier) {
  modifiers.push_back(statModifier);
  UpdateTotalValue();
}

void Stat::RemoveModifier(const StatModifier& statModifier) {
  // Equality allows a small difference in value, so this finds the earliest near match, not
  // necessarily the very object that was added.
  auto it = std::find(modifiers.begin(), modifiers.end(), statModifier);
  if (it == modifiers.end()) return;
  modifiers.erase(it);
  UpdateTotalValue();
}

void Stat::RemoveAllModifiersWithSource(const std::string& source) {
  std::erase_if(modifiers, [&](const StatModifier& m) { return m.source == source; });
  UpdateTotalValue();
}

void Stat::RemoveAllModifiers() { modifiers.clear(); }

bool Stat::IsMaxValueReached() {
  UpdateTotalValue();
  return totalValue >= minMaxValue.y;
}

void Stat::UpdateTotalValue() {
  const float old = totalValue;
  totalValue = StatCalculator::CalculateModifiedStat(baseValue, minMaxValue, modifiers);
  // The total is stored before the event, so a listener that reads Value() sees the same total
  // and raises nothing further.
  if (std::fabs(totalValue - old) > 0.01f) OnValueChange(*this, totalValue);
}

}  // namespace Core::Stats

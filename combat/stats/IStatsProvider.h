#pragma once
// A set of stats that other parts of the game read and feed: the player's, an enemy's, a
// weapon's, a chain unit's. StatsConfig is the implementation.
#include <memory>
#include <string>
#include <vector>

#include "combat/stats/Stat.h"
#include "combat/stats/StatModifier.h"
#include "combat/stats/StatType.h"

namespace Core::Stats {

class IStatsProvider {
 public:
  virtual ~IStatsProvider() = default;

  /// Adds the stat object itself; false (with an error line) when its type is already present.
  virtual bool AddStat(std::shared_ptr<Stat> stat) = 0;
  /// Merges another provider's stats in (see StatsConfig::AddStats).
  virtual void AddStats(IStatsProvider& statsProvider, const std::string& source) = 0;
  /// The stat of that type, or null.
  virtual Stat* GetStat(StatType type) = 0;
  /// A new list of the stat objects themselves, in order.
  virtual std::vector<std::shared_ptr<Stat>> GetAllStats() = 0;
  virtual bool HasStat(StatType type) = 0;
  virtual bool TryGetStat(StatType type, Stat*& stat) = 0;
  /// Adds the modifier to the stat of its type; nothing for null.
  virtual void AddModifier(const Modifiers::StatModifier* statModifier) = 0;
  /// Removes one equal modifier from the stat of its type; nothing for null.
  virtual void RemoveModifier(const Modifiers::StatModifier* statModifier) = 0;

  void AddModifier(const Modifiers::StatModifier& statModifier) { AddModifier(&statModifier); }
  void RemoveModifier(const Modifiers::StatModifier& statModifier) { RemoveModifier(&statModifier); }
};

}  // namespace Core::Stats

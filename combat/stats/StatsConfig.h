#pragma once
// A set of stats: both the data asset in which content defines one (the player's base stats,
// each weapon's stats, each enemy's) and the run-time container an owner works on. Owners never
// change the asset: the player, each enemy and each equipped weapon take a private copy
// (CreateCopy), and each chain unit builds a new empty container in code.
//
// Each stat type occurs at most once. The table by type is built from `stats` on first use and
// kept in step by AddStat. Content that lists a type twice is invalid: building the table logs
// an error and the first stat of that type is the one found by type.
//
// Stats are shared objects: AddStats may put another provider's stat object itself into this
// container, and GetAllStats hands out the objects, not copies.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/stats/IStatsProvider.h"
#include "combat/stats/Stat.h"
#include "platform/engine/DataAsset.h"

namespace Core::Stats {

class StatsConfig : public engine::DataAsset, public IStatsProvider {
 public:
  static constexpr std::string_view TypeName = "Core.Stats.StatsConfig";

  std::string id;
  std::vector<std::shared_ptr<Stat>> stats;

  StatsConfig() = default;

  const std::string& ID() const { return id; }
  /// The table by type, built from `stats` the first time it is needed.
  const std::unordered_map<StatType, Stat*>& StatByType();

  /// Appends the object and adds it to the table. When a stat of its type is already present,
  /// logs "Something wrong: you trying to add stat with type <{type}> that already present in
  /// StatsConfig <{name}>." and returns false, changing nothing. A null stat is refused with an
  /// error line.
  virtual bool AddStat(std::shared_ptr<Stat> stat) override;
  /// For each of the other provider's stats, in order: when this container has a stat of that
  /// type, reads the other stat's Value() and adds a Flat modifier of that value with `source`
  /// to the own stat (a snapshot: later changes of the other stat do not flow through);
  /// otherwise adds the other stat object itself.
  virtual void AddStats(IStatsProvider& statsProvider, const std::string& source) override;
  virtual Stat* GetStat(StatType type) override;
  virtual std::vector<std::shared_ptr<Stat>> GetAllStats() override;
  virtual bool HasStat(StatType type) override;
  virtual bool TryGetStat(StatType type, Stat*& stat) override;
  /// Nothing for null. Creates Stat(type, 0) first when the type is missing, then adds the
  /// modifier to the stat of its type.
  virtual void AddModifier(const Modifiers::StatModifier* statModifier) override;
  /// Nothing for null or when the type has no stat; otherwise Stat::RemoveModifier.
  virtual void RemoveModifier(const Modifiers::StatModifier* statModifier) override;
  using IStatsProvider::AddModifier;
  using IStatsProvider::RemoveModifier;

  void AddModifiers(const std::vector<Modifiers::StatModifier>& modifiers);
  void RemoveModifiers(const std::vector<Modifiers::StatModifier>& modifiers);

  /// A new run-time container (not an asset on disk) with the same id and name and a copy of
  /// each stat in order (Stat's copy; empty entries are left out), its table built at once.
  /// Clone copies the same way (a container never shares its stats by being copied) and keeps
  /// empty entries.
  std::unique_ptr<StatsConfig> CreateCopy() const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("stats", stats);
  }

 private:
  void BuildTable();

  std::unordered_map<StatType, Stat*> statsByType;
  bool tableBuilt = false;
};

}  // namespace Core::Stats

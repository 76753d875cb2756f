/*
 * Turns the configured list into a static lookup table when the service is created, and the two
 * static lookups then search that table without needing an instance.
 */
#include "combat/stats/AllStatsInfo.h"

#include <fmt/format.h>

#include "combat/stats/StatTypeName.h"
#include "platform/engine/Debug.h"

using Core::Stats::StatType;

void AllStatsInfo::OnServiceCreated() {
  std::unordered_map<StatType, StatInfoData> table;
  for (const StatInfoData& entry : data) {
    if (!table.emplace(entry.statType, entry).second) {
      engine::Debug::LogError(fmt::format("Something wrong: the stat catalogue <{0}> lists the stat <{1}> twice; "
                                          "the first entry is used.",
                                          name, Core::Stats::ToString(entry.statType)),
                              this);
    }
  }
  // The finished table replaces the old one in a single step, which ends the life of the old
  // entries: a pointer obtained from either lookup must not be kept across another creation of the
  // service.
  DataByLevel = std::move(table);
}

const StatInfoData* AllStatsInfo::GetData(StatType type) {
  auto it = DataByLevel.find(type);
  if (it != DataByLevel.end()) return &it->second;
  engine::Debug::LogError(
      fmt::format("Something wrong: the stat catalogue has no entry for the stat <{0}>.", Core::Stats::ToString(type)));
  return nullptr;
}

bool AllStatsInfo::TryGetData(StatType type, const StatInfoData*& data) {
  auto it = DataByLevel.find(type);
  data = it != DataByLevel.end() ? &it->second : nullptr;
  return data != nullptr;
}

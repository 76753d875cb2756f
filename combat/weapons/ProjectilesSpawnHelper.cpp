/*
 * Lookups go through a table from group to position in `spawnData`, and the points are returned by
 * reference, without copying.
 */
#include "combat/weapons/ProjectilesSpawnHelper.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

void ProjectilesSpawnHelper::BuildTable() {
  built = true;
  // The table can be built by an early lookup and again by Awake; without clearing, the second
  // build would report every group as listed twice.
  dataByType.clear();
  for (size_t i = 0; i < spawnData.size(); ++i) {
    const ProjectileSpawnData& data = spawnData[i];
    if (!dataByType.emplace(data.spawnType, i).second) {
      engine::Debug::LogError(fmt::format("Something wrong: the spawn helper of <{0}> lists the spawn type {1} twice; "
                                          "the first is used.",
                                          gameObject() != nullptr ? gameObject()->name : name,
                                          static_cast<int>(data.spawnType)),
                              this);
    }
  }
}

const ProjectileSpawnData* ProjectilesSpawnHelper::DataOf(ProjectileSpawnType spawnType) {
  // Covers a lookup that arrives before Awake.
  if (!built) BuildTable();
  auto it = dataByType.find(spawnType);
  // The table holds positions, not pointers, so a list that has shrunk since is caught here
  // instead of being read past its end.
  if (it == dataByType.end() || it->second >= spawnData.size()) return nullptr;
  return &spawnData[it->second];
}

const ProjectilesSpawnHelper::SpawnPoints& ProjectilesSpawnHelper::GetSpawnPoints(ProjectileSpawnType spawnType,
                                                                                  int projectilesCount) {
  // Static, so that the returned reference stays valid after the call.
  static const SpawnPoints none;
  const ProjectileSpawnData* data = DataOf(spawnType);
  if (data == nullptr || data->presets.empty()) return none;
  for (const ProjectilesSpawnPreset& preset : data->presets)
    if (preset.projectilesCount == projectilesCount) return preset.spawnPoints;
  // With presets for 1 and 3 projectiles in that order, a request for 2 gets the points made for
  // 1, and the factory logs any shortfall.
  return data->presets.front().spawnPoints;
}

bool ProjectilesSpawnHelper::HasSpawnData(ProjectileSpawnType spawnType) {
  const ProjectileSpawnData* data = DataOf(spawnType);
  return data != nullptr && !data->presets.empty();
}

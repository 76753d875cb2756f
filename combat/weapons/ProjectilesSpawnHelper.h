#pragma once
// Where an actor's projectiles leave it: for each group, presets of muzzle points per projectile
// count. The spread of extra projectiles is drawn by placing points, not computed.
//
// GetSpawnPoints(type, count) gives the points of the group's first preset made for exactly that
// count, or else of its first preset; none (an empty list) when the group has no data or no
// presets. The table by group is built on creation (a group listed twice keeps its first data,
// with an error line); spawn data changed later is read by its place in the list.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/weapons/ProjectileSpawnData.h"
#include "combat/weapons/ProjectileSpawnType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

class ProjectilesSpawnHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ProjectilesSpawnHelper";
  using SpawnPoints = std::vector<engine::Ref<engine::Transform>>;

  std::vector<ProjectileSpawnData> spawnData;

  void Awake() override { BuildTable(); }
  const SpawnPoints& GetSpawnPoints(ProjectileSpawnType spawnType, int projectilesCount);
  /// Whether the group has data with at least one preset.
  bool HasSpawnData(ProjectileSpawnType spawnType);

  template <class V>
  void Fields(V& v) {
    v("spawnData", spawnData);
  }

 private:
  void BuildTable();

  const ProjectileSpawnData* DataOf(ProjectileSpawnType spawnType);

  std::unordered_map<ProjectileSpawnType, size_t> dataByType;  // index into spawnData
  bool built = false;
};

#pragma once
// The muzzle presets of one group of projectiles (front, back, side or diagonal).
#include <vector>

#include "combat/weapons/ProjectileSpawnType.h"
#include "combat/weapons/ProjectilesSpawnPreset.h"

struct ProjectileSpawnData {
  ProjectileSpawnType spawnType = ProjectileSpawnType::None;
  std::vector<ProjectilesSpawnPreset> presets;

  template <class V>
  void Fields(V& v) {
    v("spawnType", spawnType);
    v("presets", presets);
  }
};

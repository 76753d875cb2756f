#pragma once
// The muzzle points for one projectile count: each point's position and facing.
#include <vector>

#include "platform/engine/RefField.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

struct ProjectilesSpawnPreset {
  int projectilesCount = 0;
  std::vector<engine::Ref<engine::Transform>> spawnPoints;

  template <class V>
  void Fields(V& v) {
    v("projectilesCount", projectilesCount);
    v("spawnPoints", spawnPoints);
  }
};

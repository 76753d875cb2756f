#pragma once
// Markers placed in a level: where enemies appear, where the player appears, and the points
// enemies are told to follow.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"

namespace Core::Characters {

class WayPoint;

class EnemySpawnPoint : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.EnemySpawnPoint";
  engine::Ref<WayPoint> wayPoint;
  template <class V>
  void Fields(V& v) {
    v("wayPoint", wayPoint);
  }
};

}  // namespace Core::Characters

#include "combat/enemies/WayPoint.h"

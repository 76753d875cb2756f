#pragma once
// What a bouncing projectile aims at: a component on the object that owns the part it finds
// (the chain unit), giving the point to fly to.
#include "platform/engine/Transform.h"

namespace Core::Weapons::Projectiles {

class IBounceTarget {
 public:
  virtual ~IBounceTarget() = default;
  /// The point a bounce shot flies to (the unit's centre), or null.
  virtual engine::Transform* GetCenterPoint() = 0;
};

}  // namespace Core::Weapons::Projectiles

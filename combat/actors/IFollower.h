#pragma once
// An owner told which transform to follow (an enemy and its player).
#include "core/states/StateParts.h"
#include "platform/engine/Transform.h"

namespace Core::Characters {

class IFollower : public virtual Core::States::IContextProperty {
 public:
  virtual engine::Transform* FollowTarget() = 0;
  virtual void SetTarget(engine::Transform* target) = 0;
};

}  // namespace Core::Characters

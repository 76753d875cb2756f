#pragma once
// Where an attacker aims at this actor. Found with a plain component query on the target.
#include "platform/engine/Transform.h"

namespace Core::Characters {

class IInteractionTarget {
 public:
  virtual ~IInteractionTarget() = default;
  virtual engine::Transform* GetInteractionPoint() = 0;
};

}  // namespace Core::Characters

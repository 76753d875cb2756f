#pragma once
// Who acts on whom for one attack or one projectile contact; either may be none.
#include "platform/engine/Transform.h"

namespace Core::Characters::Interactions {

class IInteractionData {
 public:
  virtual ~IInteractionData() = default;
  virtual engine::Transform* GetInteractor() const = 0;
  virtual engine::Transform* GetTarget() const = 0;
};

}  // namespace Core::Characters::Interactions

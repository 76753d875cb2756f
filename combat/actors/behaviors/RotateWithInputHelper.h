#pragma once
// Turns an owner by the player's input, one kind per control scheme.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Core::Characters::Behaviors {

class RotateWithInputHelper : public engine::Behaviour {
 public:
  virtual void Initialize(engine::Transform* owner) = 0;
  virtual void ApplyRotation(engine::Vector3 input) = 0;
  virtual bool IsWork(engine::Vector3 input) = 0;
};

}  // namespace Core::Characters::Behaviors

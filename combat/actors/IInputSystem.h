#pragma once
// What the steering behaviours read of the input system, which lives above the combat library
// (gameplay's InputSystem inherits this, so InputSystem::GetInput() and InputSystem::InputType
// read as written): the scheme in force and the steering input of this frame. The input system
// installs its reader when it is created; without one the input is (0, 0).
#include <functional>

#include "combat/actors/InputType.h"
#include "platform/engine/Vector2.h"

class IInputSystem {
 public:
  virtual ~IInputSystem() = default;

  /// The scheme in force; None until a level sets it.
  static inline ::InputType InputType = ::InputType::None;

  /// The joystick's axes, the pointer's screen position or the horizontal swipe, by scheme.
  static engine::Vector2 GetInput() { return reader ? reader() : engine::Vector2(0, 0); }

 protected:
  static inline std::function<engine::Vector2()> reader;
};

#pragma once
// The joystick turn: while the pointer is held, a stick reading of length minInput or more turns
// the owner toward the stick's direction on the ground, taken relative to the main camera's yaw,
// by at most rotateSpeed degrees per second of game time.
#include <string_view>

#include "combat/actors/behaviors/RotateWithInputHelper.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::Behaviors {

class RotateWithJoystickHelper : public RotateWithInputHelper {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.RotateWithJoystickHelper";

  float rotateSpeed = 200.0f;
  float minInput = 0.05f;

  RotateWithJoystickHelper() = default;

  void Initialize(engine::Transform* newOwner) override;
  void ApplyRotation(engine::Vector3 input) override;
  bool IsWork(engine::Vector3 input) override;

  template <class V>
  void Fields(V& v) {
    v("rotateSpeed", rotateSpeed);
    v("minInput", minInput);
  }

 private:
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::Transform> owner;
  engine::Vector3 inputDelta;
};

}  // namespace Core::Characters::Behaviors

/*
 * Turns a flat stick reading into a heading on the ground and steps the owner's rotation toward
 * it. Initialize supplies the owner, without which ApplyRotation does nothing.
 */
#include "combat/actors/behaviors/RotateWithJoystickHelper.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/rendering/Camera.h"

namespace Core::Characters::Behaviors {

void RotateWithJoystickHelper::Initialize(engine::Transform* newOwner) {
  if (engine::Camera* cam = engine::Camera::main()) cameraTransform = cam->transform();
  owner = newOwner;
}

bool RotateWithJoystickHelper::IsWork(engine::Vector3) {
  return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
}

void RotateWithJoystickHelper::ApplyRotation(engine::Vector3 input) {
  engine::Transform* self = owner.Get();
  if (!self || input.magnitude() < minInput) return;
  // Stick up, (0, 1), becomes (0, 0, 1). A diagonal (1, 1) has length 1.41 and is scaled back to
  // 1.
  inputDelta = {input.x, 0, input.y};
  if (inputDelta.magnitude() > 1.0f) inputDelta = inputDelta.normalized();
  // Without a camera the yaw is 0, so the stick follows the world axes.
  float yaw = cameraTransform.Get() ? cameraTransform->eulerAngles().y : 0.0f;
  inputDelta = engine::Quaternion::Euler(0, yaw, 0) * inputDelta;
  engine::Vector3 direction = engine::Vector3(inputDelta.x, 0, inputDelta.z).normalized();
  if (direction.sqrMagnitude() <= 0.01f) return;
  // At 200 degrees per second, a frame of 0.02 s turns by at most 4 degrees.
  self->SetRotation(engine::Quaternion::RotateTowards(self->rotation(), engine::Quaternion::LookRotation(direction),
                                                      rotateSpeed * engine::Time::deltaTime()));
}

}  // namespace Core::Characters::Behaviors

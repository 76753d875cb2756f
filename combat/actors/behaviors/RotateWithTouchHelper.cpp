/*
 * Casts a ray through the screen point given as input and blends the owner's forward toward the
 * hit; a ray that hits nothing leaves the rotation alone.
 */
#include "combat/actors/behaviors/RotateWithTouchHelper.h"

#include "core/extensions/UIExtensions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Physics.h"

namespace Core::Characters::Behaviors {

void RotateWithTouchHelper::Initialize(engine::Transform* newOwner) {
  mainCamera = engine::Camera::main();
  owner = newOwner;
}

bool RotateWithTouchHelper::IsWork(engine::Vector3) {
  bool held = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
  return held && !Extensions::IsPointerOverUIObject({});
}

void RotateWithTouchHelper::ApplyRotation(engine::Vector3 input) {
  engine::Transform* self = owner.Get();
  engine::Camera* cam = mainCamera.Get();
  if (!self || !cam) return;
  engine::Ray ray = cam->ScreenPointToRay(engine::Vector2(input.x, input.y));
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit)) return;
  engine::Vector3 direction = (hit.point - self->position()).normalized();
  // With rotateSpeed 100, a 0.005 s frame gives 0.5, while 0.01 s or longer gives 1 and completes
  // the turn at once.
  float k = engine::Mathf::Clamp01(rotateSpeed * engine::Time::deltaTime());
  engine::Vector3 forward = engine::Vector3::LerpUnclamped(self->forward(), {direction.x, 0, direction.z}, k);
  // Opposite vectors can cancel: (0, 0, 1) blended halfway with (0, 0, -1) is zero, which gives no
  // direction to face.
  if (forward.sqrMagnitude() > 0.0f) self->SetForward(forward);
}

}  // namespace Core::Characters::Behaviors

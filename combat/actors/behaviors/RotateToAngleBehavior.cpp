#include "combat/actors/behaviors/RotateToAngleBehavior.h"

namespace Core::Characters::Behaviors {

void RotateToAngleBehavior::SetRotation() {
  engine::Transform* self = owner.Get();
  rotationTween.Kill();
  if (!self) {
    canExit = true;
    return;
  }
  // The preset's tween is built paused; the completion lets the state go.
  rotationTween = rotatePreset.CreateTween(self, self->eulerAngles(), [this] { canExit = true; });
  rotationTween.Play();
}

}  // namespace Core::Characters::Behaviors

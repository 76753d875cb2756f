/*
 * Turns sideways input into a timed glide of one transform along world x. ApplyMovement hands the
 * accumulated drag to SetTargetLerpValue, which raises isTargetChanged when the target moves, and
 * the same call then starts the glide.
 */
#include "combat/actors/behaviors/HorizontalMovementHelper.h"

#include <cmath>
#include <limits>

#include "core/extensions/UIExtensions.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace Core::Characters::Behaviors {

void HorizontalMovementHelper::SetTargetLerpValue(float value) {
  // With the target at 0.5, a value of 0.505 is dropped and 0.52 is stored.
  if (std::fabs(value - targetLerpValue) <= 0.01f) return;
  targetLerpValue = engine::Mathf::Clamp01(value);
  // Keeps a later drag counting from the new target when the value is set from outside.
  pendingLerpValue = targetLerpValue;
  isTargetChanged = true;
}

bool HorizontalMovementHelper::IsWork() const { return !Extensions::IsPointerOverUIObject({}); }

float HorizontalMovementHelper::ClampLerpDuration(float d) const {
  return engine::Mathf::Clamp(d, minLerpDuration, static_cast<float>(std::numeric_limits<int>::max()));
}

void HorizontalMovementHelper::ApplyMovement(engine::Vector3 playerInput) {
  engine::Transform* self = target.Get();
  if (!self) return;
  const float dt = engine::Time::deltaTime();
  // The drag accumulates in a pending value, clamped to the bounds, that becomes the target once
  // it has moved far enough from it.
  pendingLerpValue = engine::Mathf::Clamp01(pendingLerpValue + playerInput.x * moveSpeed * (dt / kReferenceFrame));
  SetTargetLerpValue(pendingLerpValue);
  nextPosition = self->position();
  if (isTargetChanged) {
    isTargetChanged = false;
    t = 0.0f;
    // At lerpSpeed 2, going from 0.5 to 1 takes 0.25 s; a step of 0.02 gives 0.01 s, raised to
    // minLerpDuration.
    duration = ClampLerpDuration(std::fabs(targetLerpValue - currentLerpValue) / lerpSpeed);
    startLerpValue = currentLerpValue;
  }
  // Once t reaches duration, x is written back as it was read.
  if (duration > t) {
    t = engine::Mathf::Clamp(t + dt, 0.0f, duration);
    currentLerpValue = startLerpValue + (targetLerpValue - startLerpValue) * engine::Mathf::Clamp01(t / duration);
    nextPosition.x = minHorizontalPosition + (maxHorizontalPosition - minHorizontalPosition) * engine::Mathf::Clamp01(currentLerpValue);
  }
  self->SetPosition(nextPosition);
}

}  // namespace Core::Characters::Behaviors

#pragma once
// Slides its target sideways between two bounds. Positions are lerp values: 0 is
// minHorizontalPosition, 1 maxHorizontalPosition (world x).
//
// ApplyMovement(input), once per frame: the target value moves by input.x x moveSpeed for a frame
// of 1/60 s (scaled by the frame's game time, so a drag moves the actor as far at 30 or 120 frames
// per second as at 60); a change of 0.01 or less is kept pending until the drag adds up to more, so
// slow drags are not lost at high frame rates. A new target starts a glide from where the actor is,
// lasting |target - current| / lerpSpeed seconds (at least minLerpDuration); only x changes.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Core::Characters::Behaviors {

class HorizontalMovementHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.HorizontalMovementHelper";
  /// The frame the speed is tuned for.
  static constexpr float kReferenceFrame = 1.0f / 60.0f;

  float maxHorizontalPosition = 2.5f;
  float minHorizontalPosition = -2.5f;
  float moveSpeed = 2.0f;
  float lerpSpeed = 2.0f;
  float minLerpDuration = 0.1f;

  HorizontalMovementHelper() = default;

  void Initialize(engine::Transform* newTarget) {
    target = newTarget;
    currentLerpValue = targetLerpValue;
    pendingLerpValue = targetLerpValue;
  }
  float TargetLerpValue() const { return targetLerpValue; }
  /// Stores a value that differs by more than 0.01 (clamped to [0, 1]); a smaller change is ignored.
  void SetTargetLerpValue(float value);
  float CurrentLerpValue() const { return currentLerpValue; }
  /// False while the primary pointer is held over the user interface.
  bool IsWork() const;
  void ApplyMovement(engine::Vector3 playerInput);
  engine::Transform* Target() const { return target.Get(); }

  static float Interpolate(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return (value - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
  }
  float ClampLerpDuration(float d) const;

  template <class V>
  void Fields(V& v) {
    v("maxHorizontalPosition", maxHorizontalPosition);
    v("minHorizontalPosition", minHorizontalPosition);
    v("moveSpeed", moveSpeed);
    v("lerpSpeed", lerpSpeed);
    v("minLerpDuration", minLerpDuration);
  }

 private:
  engine::Ref<engine::Transform> target;
  engine::Vector3 nextPosition;
  float targetLerpValue = 0.5f;
  float pendingLerpValue = 0.5f;
  float currentLerpValue = 0.5f;
  bool isTargetChanged = false;
  float duration = 0.0f;
  float startLerpValue = 0.5f;
  float t = 0.0f;
};

}  // namespace Core::Characters::Behaviors

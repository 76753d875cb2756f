#pragma once
// The aiming line: two points from the owner's position (plus ownerOffset) along its facing on the
// ground, as long as the distance to what a ray along the facing hits (measured to the origin of
// the hit object's transform, as the line's art expects) or maxRange without a hit. Show grows the
// maximum from 0 over showDuration and keeps the line following the owner at the end of every
// frame; Hide shrinks it to 0 over hideDuration, then restores the maximum and calls back.
// Disabling stops every routine and restores the maximum.
#include <functional>
#include <string_view>

#include "combat/visualizers/AttackVisualizer.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/rendering/LineRenderer.h"

class AimLineVisualizer : public AttackVisualizer {
 public:
  static constexpr std::string_view TypeName = "AimLineVisualizer";

  engine::Ref<engine::LineRenderer> lineRenderer;
  bool useParentAsOwner = true;
  engine::Ref<engine::Transform> owner;
  engine::Vector3 ownerOffset{0, 0.02f, 0};
  float maxRange = 50.0f;
  float showDuration = 0.7f;
  float hideDuration = 0.5f;
  engine::LayerMask raycastLayerMask;

  AimLineVisualizer() = default;

  void Show(std::function<void()> callback) override;
  void Hide(std::function<void()> callback) override;
  void UpdatePositions();
  void OnDisable() override;
  float Range() const { return range; }

  template <class V>
  void Fields(V& v) {
    v("lineRenderer", lineRenderer);
    v("useParentAsOwner", useParentAsOwner);
    v("owner", owner);
    v("ownerOffset", ownerOffset);
    v("maxRange", maxRange);
    v("showDuration", showDuration);
    v("hideDuration", hideDuration);
    v("raycastLayerMask", raycastLayerMask);
  }

 private:
  engine::Routine Length(float start, float end, float duration, std::function<void()> callback);
  engine::Routine Follow();

  float range = 0.0f;
  float savedMaxRange = 50.0f;
  engine::RoutineHandle showRoutine, hideRoutine, updateRoutine;
};

/*
 * Draws the aiming line with three routines that meet in maxRange: Length changes it over time for
 * Show and Hide, while Follow reads it at the end of each frame to place the two points.
 * savedMaxRange keeps the full length while maxRange is being animated.
 */
#include "combat/visualizers/AimLineVisualizer.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Physics.h"

void AimLineVisualizer::Show(std::function<void()> callback) {
  gameObject()->SetActive(true);
  savedMaxRange = maxRange;
  if (useParentAsOwner) owner = transform()->parent();
  if (auto* line = lineRenderer.Get()) line->SetPositionCount(2);
  engine::StopRoutine(showRoutine);
  engine::StopRoutine(hideRoutine);
  engine::StopRoutine(updateRoutine);
  // Both hosted on this visualizer: they end when it is disabled or destroyed.
  showRoutine = engine::StartRoutine(Length(0, savedMaxRange, showDuration, std::move(callback)), this);
  updateRoutine = engine::StartRoutine(Follow(), this);
}

void AimLineVisualizer::Hide(std::function<void()> callback) {
  // Growing and shrinking both write maxRange, so the growth must stop first, and its callback is
  // then not called. Follow keeps running, which makes the shrinking visible.
  engine::StopRoutine(showRoutine);
  engine::StopRoutine(hideRoutine);
  hideRoutine = engine::StartRoutine(Length(savedMaxRange, 0, hideDuration, std::move(callback)), this);
}

void AimLineVisualizer::OnDisable() {
  maxRange = savedMaxRange;
  engine::StopRoutine(showRoutine);
  engine::StopRoutine(hideRoutine);
  engine::StopRoutine(updateRoutine);
}

engine::Routine AimLineVisualizer::Length(float start, float end, float duration, std::function<void()> callback) {
  float elapsed = 0.0f;
  while (elapsed < duration) {
    // Growing from 0 to 50 over 0.7 s gives 25 after 0.35 s. A duration of 0 skips the loop and
    // calls back without waiting for a frame.
    maxRange = start + engine::Mathf::Clamp01(elapsed / duration) * (end - start);
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  // Restored after a shrink as well, so the next Show saves the full length and not a value near
  // 0.
  maxRange = savedMaxRange;
  if (callback) callback();
}

engine::Routine AimLineVisualizer::Follow() {
  while (true) {
    UpdatePositions();
    co_await engine::WaitForEndOfFrame();
  }
}

void AimLineVisualizer::UpdatePositions() {
  engine::Transform* o = owner.Get();
  engine::LineRenderer* line = lineRenderer.Get();
  if (!o || !line) return;
  engine::Vector3 origin = o->position();
  engine::Vector3 forward = o->forward();
  engine::RaycastHit hit;
  // The ray follows the full facing, including its tilt, and starts at the owner's position
  // without ownerOffset.
  if (engine::Physics::Raycast(origin, forward, hit, maxRange, raycastLayerMask) && hit.transform) {
    range = engine::Vector3::Distance(origin, hit.transform->position());
  } else {
    range = maxRange;
  }
  engine::Vector3 flat = engine::Vector3(forward.x, 0, forward.z);
  // Facing straight up or down leaves no ground direction, so both points coincide.
  flat = flat.magnitude() > 0.00001f ? flat.normalized() : engine::Vector3::zero;
  line->SetPosition(0, origin + ownerOffset);
  // With the origin at (0, 1, 0), facing (0, 0, 1), a range of 10 and the default offset, the line
  // ends at (0, 1.02, 10).
  line->SetPosition(1, {origin.x + ownerOffset.x + flat.x * range, origin.y + ownerOffset.y, origin.z + ownerOffset.z + flat.z * range});
}

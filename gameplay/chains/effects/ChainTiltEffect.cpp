#include "gameplay/chains/effects/ChainTiltEffect.h"

#include <algorithm>
#include <cmath>

#include "gameplay/chains/effects/Fmod360.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Vector3.h"

namespace {

using chain_angles::Fmod360;

/// LerpAngle with the difference wrapped into (-180, 180].
float LerpAngle(float a, float b, float t) {
  float delta = Fmod360(b - a);
  if (delta < 0) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * engine::Mathf::Clamp01(t);
}

float Wrap360(float a) {
  float r = Fmod360(a);
  return r < 0 ? r + 360.0f : r;
}

/// Signed angle from `from` to `to` about the z axis, both taken in the xy plane.
float SignedAngleAboutForward(engine::Vector3 from, engine::Vector3 to) {
  if ((from.x == 0 && from.y == 0) || (to.x == 0 && to.y == 0)) return 0.0f;
  const float cross = from.x * to.y - from.y * to.x;
  const float dot = from.x * to.x + from.y * to.y;
  return std::atan2(cross, dot) * engine::Mathf::Rad2Deg;
}

}  // namespace

void ChainTiltEffect::Enable() {
  engine::StopRoutine(updateRoutine);
  updateRoutine = engine::StartRoutine(UpdateRoutine(), this);
}

void ChainTiltEffect::Disable() {
  engine::StopRoutine(updateRoutine);
  updateRoutine = {};
}

void ChainTiltEffect::AddPart(engine::Transform* part) {
  snakeParts.push_back(part);
  // The tilt's per-part lists get their room as the part joins (a frame that feeds the chain),
  // not in the next frame's tilt.
  positions.reserve(snakeParts.capacity());
  tilts.reserve(snakeParts.capacity());
}

void ChainTiltEffect::RemovePart(engine::Transform* part) {
  auto it = std::find(snakeParts.begin(), snakeParts.end(), part);
  if (it != snakeParts.end()) snakeParts.erase(it);
}

void ChainTiltEffect::ApplyTiltEffect() {
  const size_t n = snakeParts.size();
  const float time = engine::Time::time();
  const float dt = engine::Time::deltaTime();
  // Each rotator's world position is read once (the list only grows to the longest chain, so a
  // steady frame allocates nothing). Turning a rotator does not move the others.
  positions.resize(n);
  tilts.resize(n);
  // The parts lie below this effect's object, which nothing moves while they are read.
  ancestors.Take(transform());
  for (size_t i = 0; i < n; ++i) positions[i] = ancestors.Position(snakeParts[i]);
  ancestors.Clear();
  for (size_t i = 1; i < n; ++i) {
    engine::Transform* part = snakeParts[i];
    const engine::Vector3 here = positions[i];
    const engine::Vector3 back = here - positions[i - 1];
    const engine::Vector3 ahead = i + 1 < n ? positions[i + 1] - here : engine::Vector3{};
    const float roll = std::clamp(SignedAngleAboutForward(back, ahead), -tiltZAmount, tiltZAmount);
    const float sway = tiltAmount * std::sin(time * tiltSpeed + static_cast<float>(i));
    // The angles this effect set last, unless something else turned the rotator since (or the
    // list changed): then they are read back from the rotation.
    Tilt& tilt = tilts[i];
    float fromX = tilt.x, fromZ = tilt.z;
    const engine::Quaternion& now = part->localRotation;
    if (!tilt.valid || now.x != tilt.set.x || now.y != tilt.set.y || now.z != tilt.set.z || now.w != tilt.set.w) {
      const engine::Vector3 euler = part->localEulerAngles();
      fromX = Wrap360(euler.x);
      fromZ = Wrap360(euler.z);
    }
    const float x = LerpAngle(fromX, sway, dt * tiltSpeed);
    const float z = LerpAngle(fromZ, roll, dt * tiltZSpeed);
    // SetLocalEulerAngles({x, 0, z}), the roll's pair kept from the last frame while it holds.
    part->localRotation = engine::EulerKeepingZ(x, 0.0f, z, tilt.roll);
    tilt.set = part->localRotation;
    tilt.x = Wrap360(x);
    tilt.z = Wrap360(z);
    tilt.valid = true;
  }
}

engine::Routine ChainTiltEffect::UpdateRoutine() {
  while (true) {
    if (!snakeParts.empty()) ApplyTiltEffect();
    co_await engine::NextFrame();
  }
}

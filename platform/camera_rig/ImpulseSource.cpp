/*
 * Turns each form of request into one Impulse stamped with the current game time and hands it to
 * Impulses. The position is recorded with it, but Impulses::Offset sums velocities alone, so
 * distance does not weaken the shake.
 */
#include "platform/camera_rig/ImpulseSource.h"

#include "platform/camera_rig/Impulses.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace camera_rig {

void ImpulseSource::GenerateImpulse() { GenerateImpulse(defaultVelocity); }
void ImpulseSource::GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }
void ImpulseSource::GenerateImpulse(engine::Vector3 velocity) {
  GenerateImpulseAt(transform() ? transform()->position() : engine::Vector3::zero, velocity);
}

void ImpulseSource::GenerateImpulseAt(engine::Vector3 position, engine::Vector3 velocity) {
  Impulses::Add(Impulse{position, velocity, definition, engine::Time::timeAsDouble()});
}

}  // namespace camera_rig

#pragma once
// The one-off effects of the obstacles: a new instance of an effect template (not taken from the
// pool; the template is expected to remove itself, e.g. with an AutoDestroyParticleSystem), put at
// a world position with the template's rotation and played. Nothing without a template.
#include "platform/engine/Vector3.h"
#include "platform/engine/particles/ParticleSystem.h"

struct ObstacleVfx {
  /// The instance played, or null without a template.
  static engine::ParticleSystem* PlayAt(const engine::ParticleSystem* prefab, engine::Vector3 position);
};

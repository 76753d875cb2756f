/*
 * Writes one radius into the sphere triggers of the vision's areas; an area without a trigger
 * fails the cast and is passed over.
 */
#include "combat/interactions/RadialVision.h"

#include "platform/engine/physics/SphereCollider.h"

namespace Core::Characters::Interactions::Detectable {

void RadialVision::SetRange(float value) {
  for (const auto& area : triggerAreas) {
    if (!area) continue;
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(area->Trigger())) sphere->radius = value;
  }
}

}  // namespace Core::Characters::Interactions::Detectable

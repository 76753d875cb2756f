#pragma once
// Physics helpers of the game's toolbox. World units.
#include "platform/engine/Vector3.h"

namespace engine {
class Collider;
}

namespace Extensions {

/// True when the point lies inside the collider's shape as it is now, or on its surface (within
/// 1e-4 world units, for rounding): the shape's closest point to it is the point itself.
bool ContainsPoint(const engine::Collider* collider, engine::Vector3 point);

}  // namespace Extensions

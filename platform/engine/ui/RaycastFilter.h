#pragma once
// A component that decides, per screen point, whether a UI element under it may be hit. The
// event system asks every enabled filter on the hit element's object and its ancestors; one that
// says no makes the element transparent to that point (the unmask component's filter lets touches
// through its cut-out this way).
#include "platform/engine/Vector2.h"

namespace engine {

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine

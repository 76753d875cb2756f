#pragma once
// The detectable objects inside a vision, with events for arrivals and departures.
#include <vector>

#include "combat/interactions/DetectHandler.h"
#include "combat/interactions/IDetectable.h"

namespace Core::Characters::Interactions::Detectable {

class IVisionProvider {
 public:
  virtual ~IVisionProvider() = default;
  virtual DetectEvent& OnObjectDetected() = 0;
  virtual DetectEvent& OnObjectMissed() = 0;
  /// The objects seen now, in the order they arrived.
  virtual const std::vector<IDetectable*>& AllDetectedObjects() = 0;
};

}  // namespace Core::Characters::Interactions::Detectable

#pragma once
// Something a vision can list (the player and enemy actors). OnDetectionAvailable(this, false)
// tells every vision that lists it to drop it (a dying enemy); true asks them to list it again.
#include "platform/engine/Event.h"

namespace Core::Characters::Interactions::Detectable {

class IDetectable {
 public:
  using DetectionEvent = engine::Event<IDetectable&, bool>;

  virtual ~IDetectable() = default;
  virtual DetectionEvent& OnDetectionAvailable() = 0;
};

}  // namespace Core::Characters::Interactions::Detectable

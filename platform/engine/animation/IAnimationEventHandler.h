#pragma once
// Implemented by a behaviour that hears the clip events of the animator on its own object.
#include "platform/engine/animation/AnimationEvent.h"

namespace engine {

class IAnimationEventHandler {
 public:
  virtual ~IAnimationEventHandler() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine

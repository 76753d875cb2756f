#pragma once
// An owner whose model can be animated, reached through its state-machine context.
#include "combat/animations/IAnimationProvider.h"
#include "core/states/StateParts.h"

namespace Core::Animations {

class IAnimationOwner : public virtual Core::States::IContextProperty {
 public:
  virtual IAnimationProvider* AnimationProvider() = 0;
};

}  // namespace Core::Animations

#pragma once
// Plays animator states by name with a cross-fade (AnimationPlayer is the implementation).
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "combat/animations/TransitionType.h"

namespace Core::Animations {

class IAnimationProvider {
 public:
  virtual ~IAnimationProvider() = default;
  virtual void Play(const AnimationData& animationData) = 0;
  virtual void Play(std::string_view stateName, float transitionTime, TransitionType transitionType, int layer) = 0;
};

}  // namespace Core::Animations

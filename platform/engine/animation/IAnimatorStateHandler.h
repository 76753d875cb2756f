#pragma once
// Implemented by a behaviour that hears the state reports of the animator on its own object: a
// state carrying a reporter is entered (at the start of the cross-fade into it) or left (at the end
// of the cross-fade out of it).
#include "platform/engine/animation/AnimatorStateInfo.h"

namespace engine {

class IAnimatorStateHandler {
 public:
  virtual ~IAnimatorStateHandler() = default;
  virtual void OnAnimatorStateEnter(const AnimatorStateInfo& state, int layerIndex) = 0;
  virtual void OnAnimatorStateExit(const AnimatorStateInfo& state, int layerIndex) = 0;
};

}  // namespace engine

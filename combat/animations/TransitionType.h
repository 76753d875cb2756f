#pragma once
// How an AnimationData's transitionTime is read. The numbers are part of editor data.

namespace Core::Animations {

enum class TransitionType : int {
  None = 0,
  NormalizedTime = 1,
  FixedTime = 2,
};

}  // namespace Core::Animations

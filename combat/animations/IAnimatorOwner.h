#pragma once
// An owner whose animator also reports the states it enters and leaves.
#include "combat/animations/IAnimationOwner.h"
#include "combat/animations/IAnimatorStateReader.h"

namespace Core::Animations {

class IAnimatorOwner : public virtual IAnimationOwner {
 public:
  virtual IAnimatorStateReader* AnimatorStateReader() = 0;
};

}  // namespace Core::Animations

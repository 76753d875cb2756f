#pragma once
// One animator state to play and how to cross-fade into it: `transitionTime` seconds of game
// time (FixedTime), a fraction of the state's clip length (NormalizedTime), or nothing at all
// (None). Held by weapons, behaviours and props.
#include <string>

#include "combat/animations/TransitionType.h"

namespace Core::Animations {

struct AnimationData {
  std::string name;
  float transitionTime = 0.2f;
  int layer = 0;
  TransitionType transitionType = TransitionType::FixedTime;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("transitionTime", transitionTime);
    v("layer", layer);
    v("transitionType", transitionType);
  }
};

}  // namespace Core::Animations

#pragma once
// A layer of an animator controller: its states, and the one it starts in (`defaultState`, or the
// first state when empty or unknown).
#include <string>
#include <vector>

#include "platform/engine/animation/AnimatorState.h"

namespace engine {

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::string defaultState;
  std::vector<AnimatorState> states;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("defaultState", defaultState);
    v("states", states);
  }
};

}  // namespace engine

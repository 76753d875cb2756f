#pragma once
// A named event at a time of a clip (seconds from the clip's start, at speed 1). The animator
// delivers it to the behaviours on its own object (IAnimationEventHandler) when the playing state
// passes that time.
#include <string>

namespace engine {

struct AnimationEvent {
  float time = 0;
  std::string functionName;

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("functionName", functionName);
  }
};

}  // namespace engine

#pragma once
// One state of an animator layer: a clip of `length` seconds (at speed 1) played at `speed`
// times, once or looping, with named events at clip times. With `reporter` set the state carries a
// state reporter: entering and leaving it is reported to the behaviours on the animator's object.
#include <string>
#include <vector>

#include "platform/engine/animation/AnimationEvent.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float length = 1;
  float speed = 1;
  bool loop = false;
  bool reporter = false;
  std::vector<AnimationEvent> events;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("length", length);
    v("speed", speed);
    v("loop", loop);
    v("reporter", reporter);
    v("events", events);
  }
};

}  // namespace engine

#pragma once
// What the animator reports of a state: its name hashes (Animator::StringToHash of "State" and of
// "Layer.State"; nameHash is the latter), the clip's length in seconds at speed 1, the state's own
// speed, speedMultiplier (the rate it plays at: the state's speed times the animator's speed, so
// length / speedMultiplier is how long one play of it lasts in game time), normalizedTime (clip
// time over length: 1 at the end of the first play, growing on past it, looping or not) and loop.
// An empty description (no state) has every hash 0.
#include <string_view>

#include "platform/engine/StringHash.h"

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  int nameHash = 0;
  float length = 0;
  float speed = 1;
  float speedMultiplier = 1;
  float normalizedTime = 0;
  bool loop = false;

  /// True when `name` is the state's name or its "Layer.State" path.
  bool IsName(std::string_view name) const {
    int h = StringHash(name);
    return h == shortNameHash || h == fullPathHash;
  }
};

}  // namespace engine

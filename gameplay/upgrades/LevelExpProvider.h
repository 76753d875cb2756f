#pragma once
// Where experience enters the in-level upgrade ladder: anything that gives experience raises
// ExpAddRequest with the amount; the stage's upgrade controller listens.
#include "platform/engine/Event.h"

class LevelExpProvider {
 public:
  static inline engine::Event<float> ExpAddRequest;
};

#pragma once
// The play and stop shape of scripted animations. None of the kinds calls the callback; callers
// that need the end listen to animator reports or clip events.
#include <functional>

#include "platform/engine/Component.h"

namespace Core::Units::Animation {

class AnimationBase : public engine::Behaviour {
 public:
  virtual void Play(std::function<void()> callback = {}) = 0;
  virtual void Stop(std::function<void()> callback = {}) = 0;
};

}  // namespace Core::Units::Animation

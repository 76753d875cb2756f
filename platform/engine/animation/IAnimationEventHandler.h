#pragma once
// Told of a named event in a clip the animator on this object plays ("InvokeOnAttackReleased").
// The animation phase sends it through Dispatch, in clip-time order, to the active, enabled
// components of the animator's object; each handler picks the events it knows by name.
namespace engine {

struct AnimationEvent;

class IAnimationEventHandler {
 public:
  virtual ~IAnimationEventHandler() = default;
  virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

}  // namespace engine

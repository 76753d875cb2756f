#pragma once
// Told when the animator on this object has left a state (at the end of the cross-fade out of
// it). The animation phase sends it through Dispatch, in clip-time order with the clip events,
// to the active, enabled components of the animator's object.
namespace engine {

class Animator;
struct AnimatorStateInfo;

class IAnimatorStateExitHandler {
 public:
  virtual ~IAnimatorStateExitHandler() = default;
  virtual void OnAnimatorStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

}  // namespace engine

#pragma once
// Told when the animator on this object starts to enter a state (at the start of the cross-fade
// into it). The animation phase sends it through Dispatch, in clip-time order with the clip
// events, to the active, enabled components of the animator's object.
namespace engine {

class Animator;
struct AnimatorStateInfo;

class IAnimatorStateEnterHandler {
 public:
  virtual ~IAnimatorStateEnterHandler() = default;
  virtual void OnAnimatorStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

}  // namespace engine

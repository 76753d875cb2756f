#pragma once
// The game's handle on an animator: plays a state with a cross-fade and passes on the reports of
// states entered and left (fed by the AnimatorStateReporter on the animator's object, so the
// player sits on that object too).
//
// Play: FixedTime cross-fades into the state over transitionTime seconds; NormalizedTime reads
// transitionTime as a fraction of the state's clip length; None plays nothing. An animator state
// the animator does not have is the animator's matter (it warns and changes nothing). Without an
// animator nothing is played.
#include <string_view>

#include "combat/animations/IAnimationProvider.h"
#include "combat/animations/IAnimatorStateReader.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/animation/Animator.h"

namespace Core::Animations {

class AnimationPlayer : public engine::Behaviour, public IAnimationProvider, public IAnimatorStateReader {
 public:
  static constexpr std::string_view TypeName = "Core.Animations.AnimationPlayer";

  /// The animator driven (content names the first animator among the children).
  engine::Ref<engine::Animator> animator;

  using IAnimationProvider::Play;
  void Play(const AnimationData& animationData) override;
  void Play(std::string_view stateName, float transitionTime, TransitionType transitionType, int layer) override;

  StateEvent& OnEnterState() override { return onEnterState; }
  StateEvent& OnExitState() override { return onExitState; }
  void EnterStateReport(const engine::AnimatorStateInfo& stateInfo) override { onEnterState.Invoke(stateInfo); }
  void ExitStateReport(const engine::AnimatorStateInfo& stateInfo) override { onExitState.Invoke(stateInfo); }

  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("animator", animator);
  }

 private:
  StateEvent onEnterState;
  StateEvent onExitState;
};

}  // namespace Core::Animations

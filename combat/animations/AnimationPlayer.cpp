#include "combat/animations/AnimationPlayer.h"

#include "platform/engine/GameObject.h"

namespace Core::Animations {

void AnimationPlayer::Awake() {
  // Content normally names the animator; a player made in code finds the first one below it.
  if (!animator.Get()) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void AnimationPlayer::Play(const AnimationData& data) {
  Play(data.name, data.transitionTime, data.transitionType, data.layer);
}

void AnimationPlayer::Play(std::string_view stateName, float transitionTime, TransitionType transitionType, int layer) {
  engine::Animator* a = animator.Get();
  if (!a) return;
  switch (transitionType) {
    case TransitionType::FixedTime:
      a->CrossFadeInFixedTime(stateName, transitionTime, layer);
      break;
    case TransitionType::NormalizedTime:
      a->CrossFade(stateName, transitionTime, layer);
      break;
    case TransitionType::None:
      break;
  }
}

}  // namespace Core::Animations

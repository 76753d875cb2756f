#include "combat/animations/AnimatorStateReporter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace Core::Animations {

IAnimatorStateReader* AnimatorStateReporter::Reader(engine::Animator& animator) {
  // Looked up once: the reader is a component of the same object, so it lives as long as this
  // reporter does, or is destroyed with it.
  if (!looked) {
    looked = true;
    stateReader = animator.gameObject()->GetComponent<IAnimatorStateReader>();
  }
  return stateReader;
}

void AnimatorStateReporter::OnAnimatorStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
  if (auto* r = Reader(animator)) r->EnterStateReport(stateInfo);
}

void AnimatorStateReporter::OnAnimatorStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
  if (auto* r = Reader(animator)) r->ExitStateReport(stateInfo);
}

}  // namespace Core::Animations

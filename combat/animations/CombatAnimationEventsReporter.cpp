/*
 * Compares a clip event's function name with three exact, case-sensitive strings and calls the
 * matching Invoke method, which raises the event that listeners obtained through the reader
 * interface.
 */
#include "combat/animations/CombatAnimationEventsReporter.h"

#include "platform/engine/animation/AnimationEvent.h"

namespace Core::Animations {

void CombatAnimationEventsReporter::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.functionName == "InvokeOnAttackStarted") {
    InvokeOnAttackStarted();
  } else if (e.functionName == "InvokeOnAttackReleased") {
    InvokeOnAttackReleased();
  } else if (e.functionName == "InvokeOnAttackEnded") {
    InvokeOnAttackEnded();
  }
}

}  // namespace Core::Animations

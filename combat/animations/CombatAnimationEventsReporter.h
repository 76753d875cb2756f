#pragma once
// Sits on an animated model and turns the three events of an attack clip into game events. The
// clips name them "InvokeOnAttackStarted", "InvokeOnAttackReleased" and "InvokeOnAttackEnded";
// other clip events are ignored.
#include <string_view>

#include "combat/animations/ICombatAnimationEventsReader.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/animation/IAnimationEventHandler.h"

namespace Core::Animations {

class CombatAnimationEventsReporter : public engine::Behaviour,
                                      public ICombatAnimationEventsReader,
                                      public engine::IAnimationEventHandler {
 public:
  static constexpr std::string_view TypeName = "Core.Animations.CombatAnimationEventsReporter";

  engine::Event<>& OnAttackStarted() override { return onAttackStarted; }
  engine::Event<>& OnAttackReleased() override { return onAttackReleased; }
  engine::Event<>& OnAttackEnded() override { return onAttackEnded; }

  void InvokeOnAttackStarted() { onAttackStarted.Invoke(); }
  void InvokeOnAttackReleased() { onAttackReleased.Invoke(); }
  void InvokeOnAttackEnded() { onAttackEnded.Invoke(); }

  void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

  template <class V>
  void Fields(V&) {}

 private:
  engine::Event<> onAttackStarted;
  engine::Event<> onAttackReleased;
  engine::Event<> onAttackEnded;
};

}  // namespace Core::Animations

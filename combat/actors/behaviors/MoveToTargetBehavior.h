/*
 * Starts one animation per entry of its state and does nothing per frame; the actor's position is
 * not touched here. Initialize must run before OnEnter, because it fetches the provider that plays
 * the animation.
 */
#pragma once
// Plays `animationData` on entry (the actor is on its way); the state may be left at any time.
#include <string_view>

#include "combat/animations/AnimationData.h"
#include "combat/animations/IAnimationOwner.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Behaviors {

class MoveToTargetBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.MoveToTargetBehavior";
  Core::Animations::AnimationData animationData;

  MoveToTargetBehavior() = default;
  void Initialize(Core::States::StateMachine* machine) override {
    Core::Animations::IAnimationOwner* owner = nullptr;
    if (machine->TryGetFromContext(owner)) animationProvider = owner->AnimationProvider();
  }
  void OnEnter() override {
    // Without an animation owner in the context the provider stays null and the state is entered
    // silently.
    if (animationProvider) animationProvider->Play(animationData);
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  // The animation is not stopped on leaving.
  void OnExit() override {}
  bool CanExit() override { return true; }
  template <class V>
  void Fields(V& v) {
    v("animationData", animationData);
  }

 private:
  Core::Animations::IAnimationProvider* animationProvider = nullptr;
};

}  // namespace Core::Characters::Behaviors

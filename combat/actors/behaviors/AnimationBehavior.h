/*
 * Turns entry into a state into a call on the animation provider that Initialize took from the
 * machine's context. The play and the hold are started separately on entry, and CanExit asks the
 * hold alone.
 */
#pragma once
// Plays `animationData` on entry, or delayTime seconds after it with hasDelay (a delay that is
// not cancelled by leaving the state); holds the state for releaseTime with hasReleaseTime.
#include <string_view>

#include "combat/actors/behaviors/ReleaseTime.h"
#include "combat/animations/AnimationData.h"
#include "combat/animations/IAnimationOwner.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Behaviors {

class AnimationBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.AnimationBehavior";

  bool hasDelay = false;
  float delayTime = 0.0f;
  bool hasReleaseTime = false;
  float releaseTime = 0.0f;
  Core::Animations::AnimationData animationData;

  AnimationBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    Core::Animations::IAnimationOwner* owner = nullptr;
    if (machine->TryGetFromContext(owner)) animationProvider = owner->AnimationProvider();
  }
  void OnEnter() override {
    if (hasDelay) {
      // The callback keeps a raw this, so it must not run after this behaviour is destroyed.
      delays.After(delayTime, [this] { Play(); });
    } else {
      Play();
    }
    // Counted from entry, not from the delayed play: with delayTime 0.5 and releaseTime 0.3 the
    // state may be left 0.2 seconds before the animation starts.
    release.Start(hasReleaseTime, releaseTime);
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override {}
  bool CanExit() override { return release.CanExit(); }

  template <class V>
  void Fields(V& v) {
    v("hasDelay", hasDelay);
    v("delayTime", delayTime);
    v("hasReleaseTime", hasReleaseTime);
    v("releaseTime", releaseTime);
    v("animationData", animationData);
  }

 private:
  void Play() {
    // Null when the context lookup failed or the owner gave no provider; the state then keeps its
    // timing but plays nothing.
    if (animationProvider) animationProvider->Play(animationData);
  }
  Core::Animations::IAnimationProvider* animationProvider = nullptr;
  ReleaseTime release;
  OwnedDelays delays;
};

}  // namespace Core::Characters::Behaviors

/*
 * Links a state's entry to the owner's camera shake provider, which Initialize fetches once from
 * the machine's context. Entry triggers the shake, directly or through a delayed call, and starts
 * the hold that decides when CanExit lets the state go.
 */
#pragma once
// Plays one camera shake of the owner on entry, or delayTime seconds after it with hasDelay (not
// cancelled by leaving the state); holds the state for releaseTime with hasReleaseTime.
#include <string_view>

#include "combat/actors/behaviors/ReleaseTime.h"
#include "combat/feedback/ICameraShakeOwner.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::Behaviors {

class CameraShakeBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.CameraShakeBehavior";

  bool hasDelay = false;
  float delayTime = 0.0f;
  bool hasReleaseTime = false;
  float releaseTime = 0.0f;

  CameraShakeBehavior() = default;

  void Initialize(Core::States::StateMachine* machine) override {
    Core::Characters::Interactions::Combat::Shake::ICameraShakeOwner* owner = nullptr;
    if (machine->TryGetFromContext(owner)) cameraShakeProvider = owner->CameraShakeProvider();
  }
  void OnEnter() override {
    if (hasDelay) {
      // Leaving the state does not stop this call, so entering again before it fires can leave two
      // shakes pending.
      delays.After(delayTime, [this] { Shake(); });
    } else {
      Shake();
    }
    // Runs alongside the delay rather than after it: with delayTime 1 and releaseTime 0.4 the
    // state can be left 0.6 seconds before the shake.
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
  }

 private:
  void Shake() {
    // Without a provider the shake is skipped, while the hold still applies.
    if (cameraShakeProvider) cameraShakeProvider->PlayCameraShake();
  }
  Core::Characters::Interactions::Combat::Shake::ICameraShakeProvider* cameraShakeProvider = nullptr;
  ReleaseTime release;
  OwnedDelays delays;
};

}  // namespace Core::Characters::Behaviors

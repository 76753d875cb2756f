/*
 * Ties one haptic tap to the hit event from OnEnter to OnExit, with the subscription handle as the
 * only state that changes between entries.
 */
#pragma once
// While its state is current, every hit of the Damageable on the owner's object plays one light
// haptic tap.
#include <string_view>

#include "combat/interactions/Damageable.h"
#include "core/states/StateMachine.h"
#include "platform/haptics/Haptics.h"

namespace Core::Characters::Behaviors {

class HitHapticBehavior : public Core::States::StateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Behaviors.HitHapticBehavior";
  HitHapticBehavior() = default;
  void Initialize(Core::States::StateMachine* machine) override { machine->TryGetFromContext(damageable); }
  void OnEnter() override {
    if (!damageable) return;
    // The handler captures nothing, so it needs no member of this object when it runs; resetting
    // the handle in OnExit is what ends the taps.
    hit = damageable->OnHit.Subscribe(
        [](Core::Interactions::Damageable::Damageable&, Core::Characters::Interactions::Damageable::IDamageData&) { PlayHaptic(); });
  }
  void OnUpdate() final {}
  bool HasFrameUpdate() const final { return false; }
  void OnExit() override { hit.Reset(); }
  bool CanExit() override { return true; }
  static void PlayHaptic() { haptics::Haptics::LightTap(); }
  template <class V>
  void Fields(V&) {}

 private:
  // Looked up once in Initialize; while it is null, entering the state subscribes to nothing.
  Core::Interactions::Damageable::Damageable* damageable = nullptr;
  engine::Subscription hit;
};

}  // namespace Core::Characters::Behaviors

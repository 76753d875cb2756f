/*
 * Links the death event of a Health to the audio service. Awake makes the subscription, the
 * handler picks the placement of the sound, and OnDestroy ends the link.
 */
#pragma once
// Plays `hitSound` when the Health on this object dies (once per life).
#include <string_view>

#include "combat/interactions/Health.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioService.h"
#include "platform/engine/Component.h"

class OnDeathSoundEffect : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnDeathSoundEffect";
  ::Audio::AudioData* hitSound = nullptr;

  OnDeathSoundEffect() = default;
  void Awake() override {
    // Health is looked up only here, so one added to the object after Awake isn't heard.
    if (auto* h = gameObject()->GetComponent<Core::Characters::Interactions::Damageable::Health>()) {
      death = h->OnDeathValue.Subscribe([this](Core::Characters::Interactions::Damageable::IHealthProvider&) {
        // Tested at the moment of death because the field starts null and soundSpace is read next.
        if (!hitSound) return;
        bool positioned = hitSound->soundSpace != ::Audio::SoundType::Default;
        Infrastructure::Services::AudioService::Play(hitSound, positioned ? transform() : nullptr);
      });
    }
  }
  // The handler captures this, so the subscription must not outlive the component.
  void OnDestroy() override { death.Reset(); }
  template <class V>
  void Fields(V& v) {
    v("hitSound", hitSound);
  }

 private:
  engine::Subscription death;
};

/*
 * Connects the hit event of a Damageable to the audio service. Awake subscribes, each hit runs
 * Play, and OnDestroy ends the subscription. Play is public and doesn't depend on a hit, so other
 * code can trigger the same sound.
 */
#pragma once
// Plays `hitSound` at every hit of the Damageable on this object (placed on this object unless
// the sound's space is Default).
#include <string_view>

#include "combat/interactions/Damageable.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioService.h"
#include "platform/engine/Component.h"

class OnHitSoundEffect : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnHitSoundEffect";
  ::Audio::AudioData* hitSound = nullptr;

  OnHitSoundEffect() = default;
  void Awake() override {
    // An object without a Damageable at this point gets no subscription; nothing retries later.
    if (auto* d = gameObject()->GetComponent<Core::Interactions::Damageable::Damageable>()) {
      hit = d->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&,
                                      Core::Characters::Interactions::Damageable::IDamageData&) { Play(); });
    }
  }
  void OnDestroy() override { hit.Reset(); }
  void Play() {
    // The field starts null, and soundSpace is read through it on the next line.
    if (!hitSound) return;
    bool positioned = hitSound->soundSpace != ::Audio::SoundType::Default;
    Infrastructure::Services::AudioService::Play(hitSound, positioned ? transform() : nullptr);
  }
  template <class V>
  void Fields(V& v) {
    v("hitSound", hitSound);
  }

 private:
  engine::Subscription hit;
};

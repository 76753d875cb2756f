/*
 * Supplies only the reaction and its sound; finding the weapon, subscribing and unsubscribing are
 * inherited from WeaponAttackFeedback.
 */
#pragma once
// On each attack of its weapon, plays audioData (not positioned).
#include <string_view>

#include "combat/feedback/WeaponAttackFeedback.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioService.h"

class OnWeaponAttackAudio : public WeaponAttackFeedback {
 public:
  static constexpr std::string_view TypeName = "OnWeaponAttackAudio";
  ::Audio::AudioData* audioData = nullptr;

  OnWeaponAttackAudio() = default;
  template <class V>
  void Fields(V& v) {
    // The base class has no Fields of its own, so its weapon reference is listed here.
    v("weapon", weapon);
    v("audioData", audioData);
  }

 protected:
  void React() override { Infrastructure::Services::AudioService::Play(audioData, nullptr); }
};

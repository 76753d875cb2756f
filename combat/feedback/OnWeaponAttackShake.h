#pragma once
// On each attack of its weapon, snaps the previous punch to its end and punches the weapon's
// transform with punchPreset.
#include <string_view>

#include "combat/feedback/WeaponAttackFeedback.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

class OnWeaponAttackShake : public WeaponAttackFeedback {
 public:
  static constexpr std::string_view TypeName = "OnWeaponAttackShake";
  Features::SimpleAnimation::PunchPreset punchPreset;

  OnWeaponAttackShake() = default;
  void OnDestroy() override {
    WeaponAttackFeedback::OnDestroy();
    shakeTween.Kill();
  }
  template <class V>
  void Fields(V& v) {
    v("weapon", weapon);
    v("punchPreset", punchPreset);
  }

 protected:
  void React() override {
    shakeTween.Kill(true);
    if (auto* w = weapon.Get()) shakeTween = punchPreset.CreateTween(w->transform(), nullptr);
  }

 private:
  tween::Tween shakeTween;
};

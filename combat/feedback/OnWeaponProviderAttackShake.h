#pragma once
// On each attack of the actor's held weapon, snaps the previous punch to its end and punches
// shakeTarget with punchPreset.
#include <string_view>

#include "combat/feedback/WeaponProviderAttackFeedback.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

class OnWeaponProviderAttackShake : public WeaponProviderAttackFeedback {
 public:
  static constexpr std::string_view TypeName = "OnWeaponProviderAttackShake";
  engine::Ref<engine::Transform> shakeTarget;
  Features::SimpleAnimation::PunchPreset punchPreset;

  OnWeaponProviderAttackShake() = default;
  void OnDestroy() override {
    WeaponProviderAttackFeedback::OnDestroy();
    shakeTween.Kill();
  }
  template <class V>
  void Fields(V& v) {
    v("shakeTarget", shakeTarget);
    v("punchPreset", punchPreset);
  }

 protected:
  void React() override {
    shakeTween.Kill(true);
    if (auto* t = shakeTarget.Get()) shakeTween = punchPreset.CreateTween(t, nullptr);
  }

 private:
  tween::Tween shakeTween;
};

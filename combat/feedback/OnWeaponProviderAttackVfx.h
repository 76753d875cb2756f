#pragma once
// On each attack of the actor's held weapon, punches shakeTarget with punchPreset, leaving a
// running punch to run on.
#include <string_view>

#include "combat/feedback/WeaponProviderAttackFeedback.h"
#include "ui_anim/presets/PunchPreset.h"

class OnWeaponProviderAttackVfx : public WeaponProviderAttackFeedback {
 public:
  static constexpr std::string_view TypeName = "OnWeaponProviderAttackVfx";
  engine::Ref<engine::Transform> shakeTarget;
  Features::SimpleAnimation::PunchPreset punchPreset;

  OnWeaponProviderAttackVfx() = default;
  template <class V>
  void Fields(V& v) {
    v("shakeTarget", shakeTarget);
    v("punchPreset", punchPreset);
  }

 protected:
  void React() override {
    // Bound to the target: a punch never outlives the transform it moves.
    if (auto* t = shakeTarget.Get()) punchPreset.CreateTween(t, nullptr);
  }
};

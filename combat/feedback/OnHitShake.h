#pragma once
// Punches some transforms at every hit of the Damageable on this object: the running punch is
// completed first, then one sequence joins a punch of `punchPreset` for each of `shakeParts`.
// Destroying the component completes and kills the running one.
#include <string_view>
#include <vector>

#include "combat/interactions/Damageable.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/tween/Tween.h"
#include "ui_anim/presets/PunchPreset.h"

class OnHitShake : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnHitShake";

  std::vector<engine::Ref<engine::Transform>> shakeParts;
  Features::SimpleAnimation::PunchPreset punchPreset;

  OnHitShake() = default;

  void Awake() override {
    if (auto* d = gameObject()->GetComponent<Core::Interactions::Damageable::Damageable>()) {
      hit = d->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&,
                                      Core::Characters::Interactions::Damageable::IDamageData&) { Shake(); });
    }
  }
  void OnDestroy() override {
    hit.Reset();
    shakeSequence.Kill(true);
  }
  void Shake() {
    shakeSequence.Kill(true);
    shakeSequence = tween::Sequence::Create();
    for (auto& part : shakeParts) {
      if (auto* t = part.Get()) shakeSequence.Join(punchPreset.CreateTween(t, nullptr));
    }
    shakeSequence.SetTarget(this);
  }
  template <class V>
  void Fields(V& v) {
    v("shakeParts", shakeParts);
    v("punchPreset", punchPreset);
  }

 private:
  engine::Subscription hit;
  tween::Sequence shakeSequence;
};

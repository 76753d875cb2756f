#pragma once
// On each attack of its weapon, plays each particle system of onAttackVfx, in order.
#include <string_view>
#include <vector>

#include "combat/feedback/WeaponAttackFeedback.h"
#include "platform/engine/particles/ParticleSystem.h"

class OnWeaponAttackVfx : public WeaponAttackFeedback {
 public:
  static constexpr std::string_view TypeName = "OnWeaponAttackVfx";
  std::vector<engine::Ref<engine::ParticleSystem>> onAttackVfx;

  OnWeaponAttackVfx() = default;
  template <class V>
  void Fields(V& v) {
    v("weapon", weapon);
    v("onAttackVfx", onAttackVfx);
  }

 protected:
  void React() override {
    for (auto& p : onAttackVfx)
      if (auto* s = p.Get()) s->Play();
  }
};

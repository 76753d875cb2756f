/*
 * Ties a list of particle systems to the hit event of a Damageable, from Awake until OnDestroy.
 */
#pragma once
// Plays every particle system of `hitVfx`, in order, at every hit of the Damageable on this
// object.
#include <string_view>
#include <vector>

#include "combat/interactions/Damageable.h"
#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/particles/ParticleSystem.h"

class OnHitVfx : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "OnHitVfx";
  std::vector<engine::Ref<engine::ParticleSystem>> hitVfx;

  OnHitVfx() = default;
  void Awake() override {
    if (auto* d = gameObject()->GetComponent<Core::Interactions::Damageable::Damageable>()) {
      // The handler reads hitVfx through this at each hit, so changes to the list count from the
      // next hit, and the subscription has to end with the component.
      hit = d->OnHit.Subscribe([this](Core::Interactions::Damageable::Damageable&,
                                      Core::Characters::Interactions::Damageable::IDamageData&) {
        // An empty reference is skipped without stopping the systems after it.
        for (auto& v : hitVfx)
          if (auto* p = v.Get()) p->Play();
      });
    }
  }
  void OnDestroy() override { hit.Reset(); }
  template <class V>
  void Fields(V& v) {
    v("hitVfx", hitVfx);
  }

 private:
  engine::Subscription hit;
};

#pragma once
// The hit entry of a hittable piece (one body part of a chain unit, an obstacle). A projectile
// hands it a hit; the part changes that record in place and announces it:
//   1. DamageData::SetDamageMultiplier(damageMultiplier) (which also rounds the damage to a
//      whole number, ties to even, when the multiplier is 1);
//   2. DamageData::DisableCriticalDamage() when critical hits do not count on this part;
//   3. OnHit(this, record).
// The part never touches a Health: listeners decide what the hit does. Because the record is
// changed in place, a projectile that keeps its record for further hits carries the part's
// multiplier and the loss of its critical effect into them.
#include <string_view>

#include "combat/interactions/DamageData.h"
#include "combat/interactions/IDamageData.h"
#include "core/states/StateParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Core::Interactions::Damageable {

class Damageable : public engine::Behaviour, public virtual Core::States::IContextProperty {
 public:
  static constexpr std::string_view TypeName = "Core.Interactions.Damageable.Damageable";
  using IDamageData = Core::Characters::Interactions::Damageable::IDamageData;

  /// (this part, the record after the part changed it).
  engine::Event<Damageable&, IDamageData&> OnHit;

  /// This part's damage factor.
  float damageMultiplier = 1.0f;
  /// Whether critical hits count on this part.
  bool isCriticalDamageEnabled = true;

  /// See the top of this file. The record must be a DamageData (the only kind of hit record);
  /// any other is logged as an error and ignored.
  void HandleDamage(IDamageData& damageData);
  void SetDamageMultiplier(float multiplier) { damageMultiplier = multiplier; }
  void SetCriticalDamageEnable(bool enabled) { isCriticalDamageEnabled = enabled; }

  template <class V>
  void Fields(V& v) {
    v("damageMultiplier", damageMultiplier);
    v("isCriticalDamageEnabled", isCriticalDamageEnabled);
  }
};

}  // namespace Core::Interactions::Damageable

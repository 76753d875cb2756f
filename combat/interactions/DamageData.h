#pragma once
// One hit: the dealer, the base damage (before the critical multiplier), where it should land,
// and its extras (a Critical multiplier, flat Fire, Frost and Poison amounts). Attack behaviours
// build one per shot; the projectile factory gives every projectile its own copy; damageable
// parts, piercing and bounces change a record in place.
//
// Rescaling (SetDamageMultiplier) multiplies in single precision and rounds to a whole number,
// halves to even (5 x 0.5 = 2, 7 x 0.5 = 4, 13 x 0.8 = 10, 1 x 0.5 = 0; with 1, 10.5 gives 10
// and 11.5 gives 12). The rounded damage is a 32-bit integer: a product beyond that range is
// clamped to it and a product that is not a number gives 0, so a record never carries an
// infinite or undefined damage after a rescale.
#include <vector>

#include "combat/interactions/DamageEffect.h"
#include "combat/interactions/IDamageData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Core::Characters::Interactions::Damageable {

class DamageData : public IDamageData {
 public:
  engine::Ref<engine::Transform> interactor;
  float damageValue = 0.0f;
  engine::Ref<engine::Transform> damagePoint;
  std::vector<DamageEffect> damageEffects;

  DamageData() = default;
  DamageData(engine::Transform* interactor, float damageValue);
  /// A deep copy: the same dealer, damage and damage point and new effects of the same type and
  /// value, in order. Changing the copy never changes the source.
  DamageData(const DamageData& damageData) = default;
  DamageData& operator=(const DamageData& damageData) = default;

  void AddDamagePoint(engine::Transform* point) { damagePoint = point; }

  engine::Transform* GetInteractor() const override { return interactor.Get(); }
  engine::Transform* GetDamagePoint() const override { return damagePoint.Get(); }
  const std::vector<DamageEffect>& GetDamageEffects() const override { return damageEffects; }
  std::vector<DamageEffect>& GetDamageEffects() { return damageEffects; }
  /// The first effect of that type, or null.
  DamageEffect* GetDamageEffect(DamageEffectType effectType);
  const DamageEffect* GetDamageEffect(DamageEffectType effectType) const;
  /// True when a Critical effect is in the list.
  bool IsCriticalDamage() const override;
  /// The base damage times the value of the first Critical effect, if any; not rounded.
  float GetDamageValue() const override;

  /// damageValue = round-half-even(damageValue x multiplier), see the top of this file.
  void SetDamageMultiplier(float multiplier);
  /// Removes the first Critical effect, if any (only that one).
  void DisableCriticalDamage();
};

}  // namespace Core::Characters::Interactions::Damageable

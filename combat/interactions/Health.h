#pragma once
// The hit points of anything that can die (the player, enemies, chain units, obstacles).
//
// After Add, Remove and SetValue, 0 <= Value <= MaxValue (clamped: below 0 gives 0, otherwise
// above the maximum gives the maximum). Events run synchronously inside each operation:
//   Add(v):    value += v; OnValueAdded(v); OnValueChanged(value). Never a death.
//   Remove(v): ignored while dead (see below); otherwise value -= v; OnValueRemoved(v) with the
//              amount asked, not the amount lost; OnValueChanged(value); then, when the value is
//              0 or less, OnDeathValue, once.
//   SetValue(v): value = v; OnValueChanged(value). Never a death.
//   SetMaxValue(v): the maximum only; the value is neither clamped nor announced.
//
// Death. The health is dead from its death event until its value rises above 0 again (an Add,
// a SetValue, or a negative Remove before it died). While dead, Remove does nothing at all, so
// the death event is raised once per life, also when a listener removes again from inside the
// events. The value reaching 0 through SetValue(0) or a negative Add is not a death, and it does
// not make the health dead: the next Remove kills it, so an owner can always still die.
//
// An amount that is not a number counts as 0, so the value is always a number.
#include <string_view>

#include "combat/interactions/IHealthProvider.h"
#include "combat/stats/Stat.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Core::Characters::Interactions::Damageable {

class Health : public engine::Behaviour, public IHealthProvider {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Damageable.Health";

  /// (provider) when a Remove brings the value to 0 or less, once per life.
  engine::Event<IHealthProvider&> OnDeathValue;

  ValueEvent& OnValueChanged() override { return onValueChanged; }
  ValueEvent& OnValueAdded() override { return onValueAdded; }
  ValueEvent& OnValueRemoved() override { return onValueRemoved; }
  float MaxValue() const override { return maxValue; }
  float Value() const override { return value; }

  /// MaxValue = the stat's Value(); then Value = the stat's Value() read again, truncated toward
  /// zero (a maximum of 10.9 gives the value 10), clamped to the 32-bit range. Raises no event
  /// and starts a new life. A missing stat is logged and changes nothing.
  void Initialize(Core::Stats::Stat* healthStat);
  void Add(float value) override;
  void Remove(float value) override;
  void SetValue(float value) override;
  void SetMaxValue(float value) override { maxValue = value; }
  /// Value <= 0.
  bool IsDeadlyValue() const { return value <= 0.0f; }
  /// Between the death event and the value rising above 0 again.
  bool IsDead() const { return dead; }

  template <class V>
  void Fields(V&) {}

 private:
  float Clamped(float v) const;
  void SetClamped(float v);

  ValueEvent onValueChanged;
  ValueEvent onValueAdded;
  ValueEvent onValueRemoved;
  float maxValue = 0.0f;
  float value = 0.0f;
  bool dead = false;
};

}  // namespace Core::Characters::Interactions::Damageable

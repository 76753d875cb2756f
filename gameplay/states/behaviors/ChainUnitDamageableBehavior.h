/*
 * Declares a state behaviour that holds two damage settings and the unit they are applied to, and
 * lists the settings by name through Fields.
 */
#pragma once
// On entry, sets the unit's Damageable multiplier and critical switch (kept after the state).
#include <string_view>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitDamageableBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitDamageableBehavior";
  float damageMultiplier = 1.0f;
  bool isCriticalDamageEnabled = true;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  ChainUnit* chainUnit = nullptr;
 public:

  // The visitor receives the settings as lvalues, so it can read or write them; chainUnit comes
  // from Initialize and is left out.
  template <class V>
  void Fields(V& v) {
    v("damageMultiplier", damageMultiplier);
    v("isCriticalDamageEnabled", isCriticalDamageEnabled);
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

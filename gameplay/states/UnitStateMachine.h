#pragma once
// The state machine of one chain unit. Its context object is the unit's own object: behaviours
// and conditions bind to the unit's interfaces (IUnit, IStatesOwner, IHealthOwner, IStatsOwner,
// IMeshOwner) and its Damageable there. A lookup that finds nothing logs
// "StateMachine cannot find property <T> on context object <name>." with the machine as context.
#include <string_view>

#include "core/states/StateMachine.h"
#include "platform/engine/Component.h"

class IUnit;

namespace Core::Characters::States {

class UnitStateMachine : public Core::States::StateMachine {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.UnitStateMachine";

  UnitStateMachine() = default;

  /// Builds the states and enters the start state.
  void Initialize(IUnit* unit);
  IUnit* Unit() const { return unit; }

  template <class V>
  void Fields(V& v) {
    Core::States::StateMachine::Fields(v);
  }

 protected:
  bool FindInContext(Core::States::ContextRequest& request) override;

 private:
  IUnit* unit = nullptr;
};

}  // namespace Core::Characters::States

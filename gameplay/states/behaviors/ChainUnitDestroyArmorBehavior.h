#pragma once
// On entry, takes the unit's armour pieces off: the first active UnitArmor under each part's
// rotator is hidden with its hide animation and then returned to the object pool.
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/UnitArmor.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitDestroyArmorBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitDestroyArmorBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  ChainUnit* chainUnit = nullptr;
  std::vector<engine::Ref<UnitArmor>> armorsParts;
 public:

  template <class V>
  void Fields(V& v) {
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

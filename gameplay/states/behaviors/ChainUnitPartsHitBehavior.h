#pragma once
// While current, a hit on any of the unit's parts is raised as the unit's own OnHit (which the
// chain routes to the unit that takes the damage).
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainUnitPartsHitBehavior : public Core::Characters::States::Behaviors::UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainUnitPartsHitBehavior";

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
 private:
  void Listen();
  ChainUnit* chainUnit = nullptr;
  engine::SubscriptionSet partHits;
  /// The parts `partHits` listens to (a part destroyed since reads as none).
  std::vector<engine::Ref<ChainUnitPart>> subscribedParts;
  bool entered = false;
 public:

  template <class V>
  void Fields(V& v) {
    (void)v;
  }
};

}  // namespace Core::Characters::States::Behaviors::Combat

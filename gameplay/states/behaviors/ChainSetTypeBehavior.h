#pragma once
// On entry, retypes units of the unit's chain to `type`: every unit after `delay` (All), or
// outward from this unit by the chain spread (SpreadFromUnit); each unit is retyped once per
// entry and its former type recorded. With `revertOnExit`, leaving the state gives every recorded
// unit that still exists its former type back.
#include <string_view>
#include <unordered_map>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/chains/ChainUnitType.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/RefField.h"

namespace Core::Characters::States::Behaviors {

class ChainSetTypeBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.ChainSetTypeBehavior";
  enum class BehaviorType : int { None = 0, All = 1, SpreadFromUnit = 2 };

  ChainUnitType type = ChainUnitType::None;
  BehaviorType behaviorType = BehaviorType::None;
  float delay = 0.0f;
  bool revertOnExit = false;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
  bool ApplyUnitType(ChainUnit& unit);
  void RevertChainType();

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("behaviorType", behaviorType);
    v("delay", delay);
    v("revertOnExit", revertOnExit);
  }

 private:
  struct Record {
    engine::Ref<ChainUnit> unit;
    ChainUnitType type;
  };
  ChainUnit* chainUnit = nullptr;
  /// Shared with the running spread, which may outlive this copy's entry (and the copy itself).
  std::shared_ptr<std::unordered_map<ChainUnit*, Record>> unitTypesMap;
};

}  // namespace Core::Characters::States::Behaviors

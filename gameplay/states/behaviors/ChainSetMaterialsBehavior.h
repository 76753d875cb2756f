#pragma once
// On entry, the first material slot of every renderer of the chain's units shows `material`:
// all units after `delay` (All) or outward from this unit by the chain spread (SpreadFromUnit);
// each renderer's former materials are recorded once per entry. With `isRevertMaterialOnExit`,
// leaving restores every recorded renderer that still exists.
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gameplay/chains/ChainUnit.h"
#include "gameplay/states/behaviors/UnitStateBehavior.h"
#include "platform/engine/RefField.h"
#include "platform/engine/Routine.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"

namespace Core::Characters::States::Behaviors::Combat {

class ChainSetMaterialsBehavior : public UnitStateBehavior {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.States.Behaviors.Combat.ChainSetMaterialsBehavior";
  enum class BehaviorType : int { None = 0, All = 1, SpreadFromUnit = 2 };

  BehaviorType type = BehaviorType::None;
  engine::Material* material = nullptr;
  bool isRevertMaterialOnExit = false;
  float delay = 0.0f;

  void Initialize(Core::States::StateMachine* stateMachine) override;
  void OnEnter() override;
  void OnExit() override;
  void RevertChainMaterial();
  /// Starts the swap spreading outward from `startIndex` of a chain's live unit list (`units` is
  /// a chain controller's Units()); the former materials go into the table of the last entry (a
  /// new one when there was none). A list of no chain is logged and starts nothing.
  engine::RoutineHandle ChangeMaterialsFromIndex(const std::vector<ChainUnit*>& units, int startIndex);

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("material", material);
    v("isRevertMaterialOnExit", isRevertMaterialOnExit);
    v("delay", delay);
  }

 private:
  using Table = std::unordered_map<const engine::Renderer*, std::pair<engine::Ref<engine::Renderer>, std::vector<engine::Material*>>>;
  /// Swaps the unit's renderers not yet recorded; true when one changed.
  static bool ApplyMaterial(Table& table, engine::Material* material, ChainUnit& unit);
  ChainUnit* chainUnit = nullptr;
  std::shared_ptr<Table> materialsByMesh;
};

}  // namespace Core::Characters::States::Behaviors::Combat

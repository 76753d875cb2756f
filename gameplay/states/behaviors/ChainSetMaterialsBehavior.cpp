/*
 * Swaps materials along a chain and can put the former ones back. OnEnter starts a new table and
 * hands ChainSpread a step that runs ApplyMaterial on a unit; ChangeMaterialsFromIndex does the
 * same from a list index but keeps the current table. The table is shared with the running steps,
 * and RevertChainMaterial reads it to restore what they recorded.
 */
#include "gameplay/states/behaviors/ChainSetMaterialsBehavior.h"

#include "gameplay/states/ContextBinding.h"
#include "gameplay/states/behaviors/ChainSpread.h"
#include "platform/engine/Debug.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainSetMaterialsBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  chainUnit = BindChainUnit<Core::States::IStatesOwner>(stateMachine);
}

bool ChainSetMaterialsBehavior::ApplyMaterial(Table& table, engine::Material* mat, ChainUnit& unit) {
  bool changed = false;
  if (!unit.MeshProvider()) return false;
  for (engine::Renderer* renderer : unit.MeshProvider()->GetAllMeshes()) {
    if (table.contains(renderer)) continue;
    // The record is made before the swap, and a recorded renderer is skipped above; otherwise the
    // new material could be saved as the former one. The whole list is kept, so [A, B] shown as
    // [mat, B] goes back to [A, B].
    table.emplace(renderer, std::make_pair(engine::Ref<engine::Renderer>(renderer), renderer->GetSharedMaterials()));
    renderer->SetSharedMaterial(mat);
    changed = true;
  }
  return changed;
}

void ChainSetMaterialsBehavior::OnEnter() {
  canExit = true;
  materialsByMesh = std::make_shared<Table>();
  if (!chainUnit) return;
  // The step holds the table and the material itself: the spread may outlive this state copy.
  auto table = materialsByMesh;
  engine::Material* mat = material;
  auto step = [table, mat](ChainUnit& unit) { return ApplyMaterial(*table, mat, unit); };
  if (type == BehaviorType::All) {
    if (auto* controller = ChainSpread::ControllerOf(chainUnit)) ChainSpread::AllUnits(*controller, delay, step);
  } else if (type == BehaviorType::SpreadFromUnit) {
    ChainSpread::Start(*chainUnit, delay, step);
  }
}

engine::RoutineHandle ChainSetMaterialsBehavior::ChangeMaterialsFromIndex(const std::vector<ChainUnit*>& units,
                                                                         int startIndex) {
  ChainUnitsController* controller = ChainSpread::ControllerOfList(units);
  if (!controller) {
    engine::Debug::LogError("ChainSetMaterialsBehavior: the units are not a chain's list; no swap starts.");
    return {};
  }
  // Reusing the table leaves renderers already recorded in it alone, and one revert then covers
  // both ways of starting a swap.
  if (!materialsByMesh) materialsByMesh = std::make_shared<Table>();
  auto table = materialsByMesh;
  engine::Material* mat = material;
  return ChainSpread::StartFromIndex(*controller, startIndex, delay,
                                     [table, mat](ChainUnit& unit) { return ApplyMaterial(*table, mat, unit); });
}

void ChainSetMaterialsBehavior::OnExit() {
  if (isRevertMaterialOnExit) RevertChainMaterial();
}

void ChainSetMaterialsBehavior::RevertChainMaterial() {
  if (!materialsByMesh) return;
  // The key is only an identity; the Ref tells whether the renderer still exists. Entries stay in
  // the table, so another call applies the same lists again.
  for (auto& [key, entry] : *materialsByMesh)
    if (engine::Renderer* renderer = entry.first.Get()) renderer->SetSharedMaterials(entry.second);
}

}  // namespace Core::Characters::States::Behaviors::Combat

/*
 * Swaps the materials of the unit's renderers on entry and can put the recorded ones back on exit.
 * Record fills materialsByMesh, and RevertMaterial reads it without emptying it, so a revert can
 * be repeated on later entries.
 */
#include "gameplay/states/behaviors/ChainUnitSetMaterialBehavior.h"

#include "combat/interactions/IMeshOwner.h"
#include "core/states/StateMachine.h"

namespace Core::Characters::States::Behaviors::Combat {

void ChainUnitSetMaterialBehavior::Initialize(Core::States::StateMachine* stateMachine) {
  Core::Characters::Meshes::IMeshOwner* owner = nullptr;
  if (stateMachine->TryGetFromContext(owner)) meshes = owner->MeshProvider();
  // Start materials are recorded during setup, because in this mode SetMaterial only reverts and
  // never records.
  if (useStartMaterial && meshes)
    for (engine::Renderer* renderer : meshes->GetAllMeshes()) Record(*renderer);
}

void ChainUnitSetMaterialBehavior::Record(engine::Renderer& renderer) {
  // Keeps the first record. On a second entry the renderer may already show the override, which
  // must not replace the saved materials.
  if (materialsByMesh.contains(&renderer)) return;
  materialsByMesh.emplace(&renderer, std::make_pair(engine::Ref<engine::Renderer>(&renderer), renderer.GetSharedMaterials()));
}

void ChainUnitSetMaterialBehavior::OnEnter() {
  canExit = true;
  SetMaterial();
}

void ChainUnitSetMaterialBehavior::OnExit() {
  if (isRevertMaterialOnExit) RevertMaterial();
}

void ChainUnitSetMaterialBehavior::SetMaterial() {
  if (!meshes) return;
  if (useStartMaterial) {
    RevertMaterial();
    return;
  }
  for (engine::Renderer* renderer : meshes->GetAllMeshes()) {
    Record(*renderer);
    // Keeps the slot count: a renderer with three slots gets three entries of the same material.
    renderer->SetSharedMaterials(std::vector<engine::Material*>(renderer->GetSharedMaterials().size(), material));
  }
}

void ChainUnitSetMaterialBehavior::RevertMaterial() {
  for (auto& [key, entry] : materialsByMesh)
    if (engine::Renderer* renderer = entry.first.Get()) renderer->SetSharedMaterials(entry.second);
}

}  // namespace Core::Characters::States::Behaviors::Combat

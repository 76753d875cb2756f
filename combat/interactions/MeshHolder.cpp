/*
 * Collects renderers and returns the live ones as raw pointers in one reused vector, so each
 * GetAllMeshes call overwrites what the previous call returned.
 */
#include "combat/interactions/MeshHolder.h"

namespace Core::Characters::Meshes {

void MeshHolder::AddMeshes(const std::vector<engine::Renderer*>& renderers) {
  for (engine::Renderer* r : renderers) meshes.push_back(r);
}

const std::vector<engine::Renderer*>& MeshHolder::GetAllMeshes() {
  std::erase_if(meshes, [](const engine::Ref<engine::Renderer>& r) { return !r; });
  live.clear();
  for (const auto& r : meshes) live.push_back(r.Get());
  return live;
}

}  // namespace Core::Characters::Meshes

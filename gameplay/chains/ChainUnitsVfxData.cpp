/*
 * Finds a mesh's particle effect through a map built on demand from the entry list.
 */
#include "gameplay/chains/ChainUnitsVfxData.h"

engine::ParticleSystem* ChainUnitsVfxData::GetVfx(const engine::Mesh* mesh) {
  if (vfxByMesh.empty() || builtFrom != data.size()) {
    vfxByMesh.clear();
    // When a mesh is listed twice, emplace keeps the first entry.
    for (const VfxData& entry : data) vfxByMesh.emplace(entry.mesh, entry.vfxPrefab);
    builtFrom = data.size();
  }
  auto it = vfxByMesh.find(mesh);
  return it == vfxByMesh.end() ? nullptr : it->second;
}

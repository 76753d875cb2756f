#include "gameplay/chains/ChainUnitsVfxData.h"

engine::ParticleSystem* ChainUnitsVfxData::GetVfx(const engine::Mesh* mesh) {
  if (!built) {
    for (const VfxData& entry : data) vfxByMesh.emplace(entry.mesh, entry.vfxPrefab);
    built = true;
  }
  auto it = vfxByMesh.find(mesh);
  return it == vfxByMesh.end() ? nullptr : it->second;
}

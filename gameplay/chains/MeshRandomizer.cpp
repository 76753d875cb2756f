/*
 * Shows the drawn look through the objects' active flags, skipping entries whose object is gone.
 */
#include "gameplay/chains/MeshRandomizer.h"

#include "platform/engine/Random.h"

void MeshRandomizer::Awake() {
  // Must come first: an object listed in two pools has to end up on when either is drawn.
  DisableAllMeshes();
  if (const MeshPool* pool = GetRandomMeshPool()) EnableMeshes(*pool);
}

const MeshRandomizer::MeshPool* MeshRandomizer::GetRandomMeshPool() const {
  if (meshesPool.empty()) return nullptr;
  // The upper bound is exclusive: 3 pools give 0 to 2.
  return &meshesPool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(meshesPool.size())))];
}

void MeshRandomizer::EnableMeshes(const MeshPool& pool) {
  for (const auto& mesh : pool.meshes)
    if (auto* object = mesh.Get()) object->SetActive(true);
}

void MeshRandomizer::DisableAllMeshes() {
  for (const MeshPool& pool : meshesPool)
    for (const auto& mesh : pool.meshes)
      if (auto* object = mesh.Get()) object->SetActive(false);
}

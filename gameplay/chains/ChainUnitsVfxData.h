#pragma once
// Pairs each unit look (a part mesh) with the particle effect played for units of that look.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/RefField.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/rendering/Mesh.h"

class ChainUnitsVfxData : public engine::DataAsset {
 public:
  static constexpr std::string_view TypeName = "ChainUnitsVfxData";

  struct VfxData {
    engine::Mesh* mesh = nullptr;
    engine::ParticleSystem* vfxPrefab = nullptr;
    template <class V>
    void Fields(V& v) {
      v("mesh", mesh);
      v("vfxPrefab", vfxPrefab);
    }
  };

  std::vector<VfxData> data;

  /// The effect for the mesh, or null; a mesh listed twice keeps its first entry. The table is
  /// built on first use (and again when entries were added since).
  engine::ParticleSystem* GetVfx(const engine::Mesh* mesh);

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }

 private:
  std::unordered_map<const engine::Mesh*, engine::ParticleSystem*> vfxByMesh;
  size_t builtFrom = 0;
};

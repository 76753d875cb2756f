#pragma once
// Gives a chain part its look: the mesh of its mesh filter (nothing without a filter).
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"

class ChainUnitMeshChanger : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ChainUnitMeshChanger";

  engine::Ref<engine::MeshFilter> meshFilter;

  void SetMesh(engine::Mesh* mesh) {
    if (auto* filter = meshFilter.Get()) filter->sharedMesh = mesh;
  }

  template <class V>
  void Fields(V& v) {
    v("meshFilter", meshFilter);
  }
};

#pragma once
// A renderer that carries its own mesh (a character's body part); an empty mesh hides it and
// leaves its materials as they are.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  static constexpr std::string_view TypeName = "SkinnedMeshRenderer";

  SkinnedMeshRenderer() = default;

  Mesh* sharedMesh = nullptr;

  template <class V>
  void Fields(V& v) {
    Renderer::Fields(v);
    v("sharedMesh", sharedMesh);
  }
};

}  // namespace engine

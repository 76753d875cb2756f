#pragma once
// Which mesh a mesh renderer on the same object shows. An empty mesh shows nothing.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/rendering/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  static constexpr std::string_view TypeName = "MeshFilter";

  Mesh* sharedMesh = nullptr;

  Mesh* mesh() const { return sharedMesh; }
  void SetMesh(Mesh* m) { sharedMesh = m; }

  template <class V>
  void Fields(V& v) {
    v("sharedMesh", sharedMesh);
  }
};

}  // namespace engine

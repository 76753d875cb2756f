#pragma once
// Shows the mesh of the MeshFilter on the same object with its material slots.
#include <string_view>

#include "platform/engine/rendering/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  static constexpr std::string_view TypeName = "MeshRenderer";
};

}  // namespace engine

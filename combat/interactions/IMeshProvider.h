#pragma once
// The renderers of a body, for the effects that recolour it on a hit.
#include <vector>

#include "platform/engine/rendering/Renderer.h"

namespace Core::Characters::Meshes {

class IMeshProvider {
 public:
  virtual ~IMeshProvider() = default;
  virtual const std::vector<engine::Renderer*>& GetAllMeshes() = 0;
};

}  // namespace Core::Characters::Meshes

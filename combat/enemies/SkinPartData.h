#pragma once
// The skin of one body part, as an inventory item carries it: a mesh and its materials.
#include <vector>

#include "combat/enemies/SkinPartType.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"

namespace Core::Characters::Skins {

struct SkinPartData {
  SkinPartType type = SkinPartType::None;
  engine::Mesh* mesh = nullptr;
  std::vector<engine::Material*> materials;
  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("mesh", mesh);
    v("materials", materials);
  }
};

}  // namespace Core::Characters::Skins

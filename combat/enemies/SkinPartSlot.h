#pragma once
// A body part of a character's model: its type and its skinned mesh renderer.
#include "combat/enemies/SkinPartType.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"

namespace Core::Characters::Skins {

struct SkinPartSlot {
  SkinPartType type = SkinPartType::None;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("skinnedMeshRenderer", skinnedMeshRenderer);
  }
};

}  // namespace Core::Characters::Skins

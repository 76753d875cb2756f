/*
 * Resolves a body part type to its slot's renderer through a lazily built index table, then writes
 * the skin to that renderer.
 */
#include "combat/enemies/SkinHolder.h"

#include <string>

#include "platform/engine/Debug.h"

namespace Core::Characters::Skins {

void SkinHolder::SetSkinPart(SkinPartType type, engine::Mesh* mesh, const std::vector<engine::Material*>& materials) {
  if (!built) {
    // The table is built only once and stores positions, so partsSlots must be filled before the
    // first call and keep its order afterwards.
    built = true;
    for (size_t i = 0; i < partsSlots.size(); ++i) {
      // emplace leaves an existing entry alone: slots Head, Body, Head give Head 0 and Body 1, and
      // index 2 is reported.
      if (!skinPartsSlotsByType.emplace(partsSlots[i].type, i).second) {
        engine::Debug::LogError("SkinHolder <" + gameObject()->name + "> lists part type " +
                                    std::to_string(static_cast<int>(partsSlots[i].type)) + " twice.",
                                gameObject());
      }
    }
  }
  auto it = skinPartsSlotsByType.find(type);
  // An unlisted type and a slot with an empty renderer reference both end in the error below.
  engine::SkinnedMeshRenderer* r = it == skinPartsSlotsByType.end() ? nullptr : partsSlots[it->second].skinnedMeshRenderer.Get();
  if (!r) {
    engine::Debug::LogError("SkinHolder <" + gameObject()->name + "> has no part of type " +
                                std::to_string(static_cast<int>(type)) + ".",
                            gameObject());
    return;
  }
  r->sharedMesh = mesh;
  if (mesh) r->SetSharedMaterials(materials);
}

}  // namespace Core::Characters::Skins

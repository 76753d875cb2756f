#pragma once
// Swaps the meshes and materials of a character's body parts. SetSkinPart(type, mesh, materials)
// sets the part's mesh; a mesh also sets the materials, none hides the part and keeps them. The
// table by type is built from partsSlots on first use (a type listed twice keeps its first slot,
// with an error line); a type without a slot is logged and changes nothing.
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/enemies/SkinPartData.h"
#include "combat/enemies/SkinPartSlot.h"
#include "platform/engine/Component.h"

namespace Core::Characters::Skins {

class SkinHolder : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Skins.SkinHolder";
  std::vector<SkinPartSlot> partsSlots;

  SkinHolder() = default;

  void SetSkinPart(SkinPartType type, engine::Mesh* mesh, const std::vector<engine::Material*>& materials);
  void SetSkinPart(const SkinPartData& data) { SetSkinPart(data.type, data.mesh, data.materials); }

  template <class V>
  void Fields(V& v) {
    v("partsSlots", partsSlots);
  }

 private:
  std::unordered_map<SkinPartType, size_t> skinPartsSlotsByType;
  bool built = false;
};

}  // namespace Core::Characters::Skins

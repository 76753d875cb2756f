#pragma once
// The renderer list of a body (content, or filled in code), for hit flashes and tints. Renderers
// destroyed since they were listed are dropped whenever the list is read.
#include <string_view>
#include <vector>

#include "combat/interactions/IMeshProvider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Renderer.h"

namespace Core::Characters::Meshes {

class MeshHolder : public engine::Behaviour, public IMeshProvider {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Meshes.MeshHolder";

  std::vector<engine::Ref<engine::Renderer>> meshes;

  /// Appends them, in order.
  void AddMeshes(const std::vector<engine::Renderer*>& renderers);
  /// The list (its live renderers).
  const std::vector<engine::Renderer*>& GetAllMeshes() override;

  template <class V>
  void Fields(V& v) {
    v("meshes", meshes);
  }

 private:
  std::vector<engine::Renderer*> live;
};

}  // namespace Core::Characters::Meshes

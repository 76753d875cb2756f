/*
 * Registers the concrete rendering types with TypeRegistry, content assets through RegisterAsset
 * and components through RegisterComponent.
 */
#include "platform/engine/rendering/RenderingTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/rendering/Camera.h"
#include "platform/engine/rendering/LineRenderer.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"

namespace engine {

void RegisterRenderingTypes() {
  TypeRegistry::RegisterAsset<Mesh>();
  TypeRegistry::RegisterAsset<Material>();
  // Each component class is registered under its own type; the shared base Renderer is not, so a
  // new kind of renderer needs its own line here.
  TypeRegistry::RegisterComponent<Camera>();
  TypeRegistry::RegisterComponent<MeshFilter>();
  TypeRegistry::RegisterComponent<MeshRenderer>();
  TypeRegistry::RegisterComponent<SkinnedMeshRenderer>();
  TypeRegistry::RegisterComponent<LineRenderer>();
}

}  // namespace engine

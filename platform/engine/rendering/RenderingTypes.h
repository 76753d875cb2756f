#pragma once
// Makes cameras, renderers, meshes and materials known to content files ("$type": "Camera",
// "MeshRenderer", "Material", ...). Called once by the layer above before content is loaded.

namespace engine {

void RegisterRenderingTypes();

}  // namespace engine

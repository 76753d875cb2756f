/*
 * Registers RenderTexture as an asset, since it derives from DataAsset, and VideoPlayer as a
 * component, since it is a Behaviour.
 */
#include "platform/engine/video/VideoTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/video/RenderTexture.h"
#include "platform/engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes() {
  TypeRegistry::RegisterAsset<RenderTexture>();
  TypeRegistry::RegisterComponent<VideoPlayer>();
}

}  // namespace engine

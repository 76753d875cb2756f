#pragma once
// Immediate drawing commands on the active render target (RenderTexture::active()).
#include "platform/engine/Color.h"
#include "platform/engine/video/RenderTexture.h"

namespace engine {

class GL {
 public:
  /// Clears the active render texture's colour to `backgroundColor` and/or its depth; the screen
  /// (no active texture) keeps nothing.
  static void Clear(bool clearDepth, bool clearColor, Color backgroundColor) {
    RenderTexture* target = RenderTexture::active();
    if (target == nullptr) return;
    if (clearColor) target->lastColor = backgroundColor;
    target->lastDepthCleared = clearDepth;
    ++target->clears;
  }
};

}  // namespace engine

#pragma once
// Paints one material property on renderers without touching their other properties: reads each
// renderer's block into a kept block, sets the one property, writes the block back. The kept block
// is the one last read or written (a colour reads transparent black before any).
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/rendering/MaterialPropertyBlock.h"
#include "platform/engine/rendering/Renderer.h"

namespace Core::Characters::Behaviors {

class RendererPainter {
 public:
  engine::MaterialPropertyBlock propertyBlock;

  void Paint(engine::Renderer* r, const std::string& property, engine::Color color) {
    r->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(property, color);
    r->SetPropertyBlock(propertyBlock);
  }
  void Paint(engine::Renderer* r, const std::string& property, float value) {
    r->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(property, value);
    r->SetPropertyBlock(propertyBlock);
  }
  template <class T>
  void PaintAll(const std::vector<engine::Renderer*>& renderers, const std::string& property, T value) {
    for (auto* r : renderers)
      if (r && !r->IsDestroyed()) Paint(r, property, value);
  }
};

}  // namespace Core::Characters::Behaviors

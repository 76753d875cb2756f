/*
 * Keeps the image's numeric settings in range and writes the dump text of sprite and texture
 * elements, each adding its own part around the Graphic text.
 */
#include "platform/engine/ui/Image.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Mathf.h"
#include "platform/engine/ui/RawImage.h"

namespace engine {

// NaN is replaced before the clamp, because a clamp built on comparisons could let it through.
void Image::SetFillAmount(float value) { fill = std::isnan(value) ? 0.0f : Mathf::Clamp01(value); }

void Image::SetPixelsPerUnitMultiplier(float value) {
  pixelsPerUnit = std::isnan(value) ? 1.0f : Mathf::Max(value, 0.01f);
}

void Image::Describe(std::string& out) const {
  out += fmt::format("sprite=\"{}\" ", sprite.name);
  Graphic::Describe(out);
  if (type == Type::Filled) out += fmt::format(" fill={:g}", fill);
}

void RawImage::Describe(std::string& out) const {
  out += fmt::format("texture=\"{}\" uv=({:g},{:g},{:g},{:g}) ", texture.name, uvRect.x, uvRect.y, uvRect.width,
                     uvRect.height);
  Graphic::Describe(out);
}

}  // namespace engine

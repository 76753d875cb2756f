#include "core/extensions/TextureExtensions.h"

#include <algorithm>
#include <vector>

namespace Extensions {

std::unique_ptr<engine::Texture2D> MyResize(const engine::Texture2D& texture2D, int newWidth, int newHeight) {
  if (newWidth < 1 || newHeight < 1) return nullptr;
  const int w = texture2D.width();
  const int h = texture2D.height();
  const float aspect = static_cast<float>(newWidth) / static_cast<float>(newHeight);

  // The crop that keeps the full height when the source is wider than the target's ratio, else
  // the one that keeps the full width.
  int cropX = 0, cropY = 0, cropWidth = w, cropHeight = h;
  const float widthForFullHeight = aspect * static_cast<float>(h);
  if (widthForFullHeight < static_cast<float>(w)) {
    cropWidth = static_cast<int>(widthForFullHeight);
    cropX = (w - cropWidth) / 2;
  } else {
    cropHeight = static_cast<int>(static_cast<float>(w) / aspect);
    cropY = (h - cropHeight) / 2;
  }
  cropWidth = std::max(cropWidth, 1);
  cropHeight = std::max(cropHeight, 1);

  engine::Texture2D cropped(cropWidth, cropHeight);
  cropped.SetPixels(0, 0, cropWidth, cropHeight, texture2D.GetPixels(cropX, cropY, cropWidth, cropHeight));
  cropped.Apply();
  cropped.filterMode = engine::FilterMode::Point;

  // Point filtering: each target pixel takes the cropped pixel under its centre. There is no GPU
  // here, so the copy through a render target is this sampling done directly.
  auto result = std::make_unique<engine::Texture2D>(newWidth, newHeight);
  std::vector<engine::Color> pixels;
  pixels.reserve(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
  for (int y = 0; y < newHeight; ++y) {
    const int sy = std::min(static_cast<int>((static_cast<double>(y) + 0.5) * cropHeight / newHeight), cropHeight - 1);
    for (int x = 0; x < newWidth; ++x) {
      const int sx = std::min(static_cast<int>((static_cast<double>(x) + 0.5) * cropWidth / newWidth), cropWidth - 1);
      pixels.push_back(cropped.GetPixel(sx, sy));
    }
  }
  result->SetPixels(0, 0, newWidth, newHeight, pixels);
  result->Apply();
  return result;
}

}  // namespace Extensions

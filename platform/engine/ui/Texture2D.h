#pragma once
// A picture read from bytes (a downloaded file). A headless run draws nothing, so only what a
// decoder checks first is read: a PNG file's signature, its header chunk (width, height, bit
// depth, colour type, with its checksum) and that the file ends with the end chunk. Anything
// else is refused. The texture is created at a size of its own and takes the picture's size
// when the bytes are loaded.
#include <string>
#include <string_view>

#include "platform/engine/ui/Sprite.h"

namespace engine {

class Texture2D {
 public:
  /// The largest width or height taken, in pixels.
  static constexpr int MaxSize = 8192;

  Texture2D(int width, int height) : widthPx(width), heightPx(height) {}

  int width() const { return widthPx; }
  int height() const { return heightPx; }

  /// Reads a PNG picture; true and the picture's size on success. False when the bytes are not
  /// a whole PNG file with a valid header or its size is outside 1..MaxSize; the texture is then
  /// unchanged.
  bool LoadImage(std::string_view bytes);

  /// Whether `bytes` pass the checks of LoadImage, with the reason when not.
  static bool IsPng(std::string_view bytes, std::string* whyNot = nullptr);

 private:
  int widthPx;
  int heightPx;
};

}  // namespace engine

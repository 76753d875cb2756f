#pragma once
// A picture read from bytes (a downloaded file). A headless run draws nothing, so only what a
// decoder checks first is read: a PNG file's signature, its header chunk (width, height, bit
// depth, colour type, with its checksum) and that the file ends with the end chunk. Anything
// else is refused. The texture is created at a size of its own and takes the picture's size
// when the bytes are loaded.
//
// Pixels written by code (SetPixel, SetPixels) are kept on the CPU, row by row from the bottom
// left, and read back by GetPixel and GetPixels; a texture whose pixels were never written reads
// as clear (0, 0, 0, 0). Loading a picture drops written pixels (its pixels are not decoded).
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

#include "platform/engine/ui/Sprite.h"

namespace engine {

/// How a texture is sampled between its pixels.
enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture2D {
 public:
  /// The largest width or height taken, in pixels.
  static constexpr int MaxSize = 8192;

  Texture2D(int width, int height) : widthPx(width), heightPx(height) {}

  int width() const { return widthPx; }
  int height() const { return heightPx; }

  FilterMode filterMode = FilterMode::Bilinear;

  /// The pixel at (x, y), 0 <= x < width, 0 <= y < height; clear outside the texture.
  Color GetPixel(int x, int y) const;
  /// Writes the pixel at (x, y); a position outside the texture is ignored.
  void SetPixel(int x, int y, Color color);
  /// The block of w x h pixels whose lower left pixel is (x, y), row by row from the bottom. A
  /// block that does not lie inside the texture gives an empty list.
  std::vector<Color> GetPixels(int x, int y, int w, int h) const;
  /// All pixels, row by row from the bottom.
  std::vector<Color> GetPixels() const { return GetPixels(0, 0, widthPx, heightPx); }
  /// Writes a block of w x h pixels at (x, y); a block outside the texture or a list of another
  /// size is ignored and false returned.
  bool SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors);
  /// Marks written pixels as uploaded; counts the uploads (there is no GPU on a headless run).
  void Apply() { ++applies; }
  int applyCount() const { return applies; }

  /// Reads a PNG picture; true and the picture's size on success. False when the bytes are not
  /// a whole PNG file with a valid header or its size is outside 1..MaxSize; the texture is then
  /// unchanged.
  bool LoadImage(std::string_view bytes);

  /// Whether `bytes` pass the checks of LoadImage, with the reason when not.
  static bool IsPng(std::string_view bytes, std::string* whyNot = nullptr);

 private:
  int widthPx;
  int heightPx;
  std::vector<Color> pixels;  // empty until a pixel is written
  int applies = 0;
};

}  // namespace engine

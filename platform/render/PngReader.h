#pragma once
// Reads a PNG file of 8-bit RGBA pixels (the kind the game's screenshots are), non-interlaced,
// with any row filter: for tests and tools that check what was drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace render {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top first
  /// The pixel at (x, y), top-left origin.
  engine::Color At(int x, int y) const;
};

class PngReader {
 public:
  /// The picture, or nothing when the file is missing, damaged (a bad CRC, a short stream) or of
  /// another kind.
  static std::optional<PngImage> Read(const std::string& path);
};

}  // namespace render

#pragma once
// Writes an image as a PNG file: 8-bit RGBA rows, top row first, compressed with zlib. The file
// is written whole or not at all (a temporary file renamed into place).
#include <cstdint>
#include <span>
#include <string>

namespace render {

class PngWriter {
 public:
  /// `rgba` holds width * height * 4 bytes, rows top first. False (with an error logged) when
  /// the sizes do not match or the file cannot be written.
  static bool Write(const std::string& path, int width, int height, std::span<const uint8_t> rgba);
};

}  // namespace render

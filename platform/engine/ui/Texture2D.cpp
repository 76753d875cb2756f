/*
 * Validates PNG bytes and keeps a pixel array that is allocated on the first write. LoadImage and
 * IsPng share one header check, so they accept the same input; one keeps the size, the other can
 * report the reason for a refusal. An empty array stands for an all-clear texture, so it has to be
 * tested for before indexing.
 */
#include "platform/engine/ui/Texture2D.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);

// PNG stores integers with the highest byte first: 00 00 01 00 is 256. The casts through unsigned
// char stop bytes from 0x80 up from being sign-extended. The caller ensures that four bytes exist
// from `at`.
uint32_t BigEndian(std::string_view bytes, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

uint32_t Crc32(std::string_view bytes) {
  // Holds the checksum step for each byte value, built once on the first call, so the loop below
  // handles a byte with one lookup.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool Fail(std::string* whyNot, const char* reason) {
  if (whyNot) *whyNot = reason;
  return false;
}

/// Width and height from a checked header, or false.
bool ReadHeader(std::string_view bytes, int& width, int& height, std::string* whyNot) {
  // Signature (8), header chunk: length (4), "IHDR" (4), 13 bytes of data, checksum (4).
  if (bytes.size() < 8 || bytes.substr(0, 8) != Signature) return Fail(whyNot, "no PNG signature");
  // 8 + 4 + 4 + 13 + 4 = 33. This has to come before the reads below, which reach up to byte 32.
  if (bytes.size() < 33) return Fail(whyNot, "too short for a PNG header");
  if (BigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return Fail(whyNot, "no PNG header chunk");
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, but not its
  // length field.
  if (Crc32(bytes.substr(12, 17)) != BigEndian(bytes, 29)) return Fail(whyNot, "the PNG header is damaged");
  const uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
  // Compared while still unsigned, so a size too large for an int is refused before the casts
  // below.
  if (w < 1 || h < 1 || w > static_cast<uint32_t>(Texture2D::MaxSize) ||
      h > static_cast<uint32_t>(Texture2D::MaxSize)) {
    return Fail(whyNot, "the picture's size is out of range");
  }
  const unsigned depth = static_cast<unsigned char>(bytes[24]), colour = static_cast<unsigned char>(bytes[25]);
  const bool depthOk = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
  const bool colourOk = colour == 0 || colour == 2 || colour == 3 || colour == 4 || colour == 6;
  if (!depthOk || !colourOk) return Fail(whyNot, "an unknown PNG pixel format");
  // The file must end with the end chunk: length 0, "IEND" and its fixed checksum.
  constexpr std::string_view End("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  if (bytes.size() < 33 + End.size() || bytes.substr(bytes.size() - End.size()) != End) {
    return Fail(whyNot, "the PNG file is cut short");
  }
  // Written only once every check has passed, so a refusal leaves the caller's values alone.
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

bool Texture2D::IsPng(std::string_view bytes, std::string* whyNot) {
  int w = 0, h = 0;
  return ReadHeader(bytes, w, h, whyNot);
}

bool Texture2D::LoadImage(std::string_view bytes) {
  int w = 0, h = 0;
  if (!ReadHeader(bytes, w, h, nullptr)) return false;
  widthPx = w;
  heightPx = h;
  // An array laid out for the old size would be indexed with the new width.
  pixels.clear();
  return true;
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= widthPx || y >= heightPx || pixels.empty()) return Color();
  // In a texture 4 wide, pixel (1, 2) is at index 2 * 4 + 1 = 9.
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(widthPx) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= widthPx || y >= heightPx) return;
  if (pixels.empty()) pixels.assign(static_cast<size_t>(widthPx) * static_cast<size_t>(heightPx), Color());
  pixels[static_cast<size_t>(y) * static_cast<size_t>(widthPx) + static_cast<size_t>(x)] = color;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  std::vector<Color> block;
  // Subtracting the block's size from the texture's avoids the overflow that x + w could have. A
  // block of zero width or height passes and gives an empty list.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x > widthPx - w || y > heightPx - h) return block;
  block.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) block.push_back(GetPixel(x + i, y + j));
  return block;
}

bool Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
  // Everything is checked before the first write, so a refused block changes no pixel.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x > widthPx - w || y > heightPx - h ||
      colors.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
    return false;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) SetPixel(x + i, y + j, colors[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)]);
  return true;
}

}  // namespace engine

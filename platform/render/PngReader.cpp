/*
 * Decodes a PNG held wholly in memory, in two stages. Read first walks the chunks, checking each
 * CRC and gathering the compressed data, then inflates it and undoes the row filters from the top
 * down. Anything it cannot accept ends in an empty result, never a partial picture.
 */
#include "platform/render/PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace render {

engine::Color PngImage::At(int x, int y) const {
  // Outside the picture the answer is a default Color, not an error.
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return engine::Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

std::optional<PngImage> PngReader::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (f.size() < 8 || !std::equal(signature, signature + 8, f.begin())) return std::nullopt;
  // PNG numbers are big-endian; the caller makes sure four bytes remain at the offset.
  auto u32 = [&](size_t at) {
    return (uint32_t(f[at]) << 24) | (uint32_t(f[at + 1]) << 16) | (uint32_t(f[at + 2]) << 8) | uint32_t(f[at + 3]);
  };
  PngImage image;
  std::vector<uint8_t> packed;
  bool header = false, end = false;
  // A chunk takes 12 bytes besides its data: length, type and CRC. This condition also keeps the
  // subtraction below from wrapping round.
  for (size_t at = 8; at + 12 <= f.size() && !end;) {
    const uint32_t length = u32(at);
    if (length > f.size() - at - 12) return std::nullopt;
    const std::string type(f.begin() + static_cast<long>(at) + 4, f.begin() + static_cast<long>(at) + 8);
    if (u32(at + 8 + length) != crc32(0, f.data() + at + 4, length + 4)) return std::nullopt;
    const uint8_t* data = f.data() + at + 8;
    if (type == "IHDR") {
      if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;  // 8-bit RGBA, no interlace
      image.width = static_cast<int>(u32(at + 8));
      image.height = static_cast<int>(u32(at + 12));
      // A size above the int range turns negative and fails here too. The cap keeps the buffers
      // below to about 1 GiB each.
      header = image.width > 0 && image.height > 0 && image.width <= 16384 && image.height <= 16384;
    } else if (type == "IDAT") {
      // The compressed stream may be split over several chunks at any byte, so it is joined before
      // inflating.
      packed.insert(packed.end(), data, data + length);
    } else if (type == "IEND") {
      end = true;
    }
    at += 12 + length;
  }
  if (!header || !end) return std::nullopt;
  const size_t stride = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(image.height));
  uLongf size = static_cast<uLongf>(raw.size());
  // The size goes in as the room available and comes back as the bytes produced, so a stream that
  // is too long or too short is refused.
  if (uncompress(raw.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || size != raw.size())
    return std::nullopt;
  image.rgba.resize(stride * static_cast<size_t>(image.height));
  for (size_t y = 0; y < static_cast<size_t>(image.height); ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    const uint8_t* src = &raw[y * (stride + 1) + 1];
    uint8_t* row = &image.rgba[y * stride];
    const uint8_t* up = y > 0 ? &image.rgba[(y - 1) * stride] : nullptr;
    for (size_t i = 0; i < stride; ++i) {
      // The neighbours are decoded bytes of the same channel: left, above and above left. Those
      // outside the picture count as 0.
      const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: {
          // Picks the neighbour nearest to a + b - c, ties going to a, then b. For a = 10, b = 20,
          // c = 12, p is 18 and the distances are 8, 2 and 6, so b is used.
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          break;
        }
        default: return std::nullopt;
      }
      // The sum wraps modulo 256 as the format requires: 250 + 10 gives 4.
      row[i] = static_cast<uint8_t>(src[i] + predicted);
    }
  }
  return image;
}

}  // namespace render

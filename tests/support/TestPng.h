#pragma once
// Small PNG files built byte by byte for tests: a signature, a header chunk with its checksum,
// one data chunk and the end chunk. Not decodable pixels, but every check a loader makes first.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace testsupport {

inline uint32_t PngCrc(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char ch : bytes) {
    c ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

inline void PutBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

inline std::string PngChunk(std::string_view type, std::string_view data) {
  std::string chunk;
  PutBigEndian(chunk, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type) + std::string(data);
  chunk += body;
  PutBigEndian(chunk, PngCrc(body));
  return chunk;
}

/// A PNG file of `width` x `height` pixels (8-bit RGBA).
inline std::string MakePng(uint32_t width, uint32_t height) {
  std::string header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header += std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
         PngChunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) + PngChunk("IEND", "");
}

}  // namespace testsupport

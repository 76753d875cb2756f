/*
 * Encodes RGBA pixels, top row first, as a PNG built completely in memory before a single write to
 * disk. Write checks the size, puts a filter byte before each row, compresses the result and wraps
 * it in chunks through Chunk and Put32. The output is of the kind PngReader accepts.
 */
#include "platform/render/PngWriter.h"

#include <zlib.h>

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"

namespace render {

namespace {
// Most significant byte first, as PNG stores numbers: 1000 becomes 0, 0, 3, 232.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the length is not part of the CRC.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data.
  Put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}
}  // namespace

bool PngWriter::Write(const std::string& path, int width, int height, std::span<const uint8_t> rgba) {
  // Ensures that the row copies below stay inside the span.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    engine::Debug::LogError("Screenshot \"" + path + "\": the picture's size does not match its pixels.");
    return false;
  }
  // Each row starts with its filter byte (0: none).
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    const uint8_t* row = rgba.data() + stride * static_cast<size_t>(y);
    raw.insert(raw.end(), row, row + stride);
  }
  // The worst-case size, so compression cannot run out of room. compress2 then replaces it with
  // the real size, and the buffer must be cut to that before it becomes a chunk.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    engine::Debug::LogError("Screenshot \"" + path + "\": the picture could not be compressed.");
    return false;
  }
  packed.resize(packedSize);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  Chunk(file, "IHDR", header);
  Chunk(file, "IDAT", packed);
  // The end marker has no data, yet still carries its length of 0 and a CRC over its type.
  Chunk(file, "IEND", {});
  // WriteAtomic logs why a write failed.
  return engine::Files::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

}  // namespace render

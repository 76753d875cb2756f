/*
 * Copies an SDL renderer's current output into an RGBA buffer and passes it to PngWriter, stopping
 * with a logged error at the first step that fails.
 */
#include "platform/render/Screenshot.h"

#include <cstdint>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/render/PngWriter.h"

namespace render {

bool Screenshot::Save(SDL_Renderer* renderer, const std::string& path) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    engine::Debug::LogError("Screenshot \"" + path + "\": the picture's size is not known: " + SDL_GetError());
    return false;
  }
  // Four bytes a pixel without row padding, matching both the pitch given to SDL below and the
  // size PngWriter requires.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // The logical size scales drawing, not reading: a null rectangle reads the whole output.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0) {
    engine::Debug::LogError("Screenshot \"" + path + "\": the pixels could not be read: " + SDL_GetError());
    return false;
  }
  return PngWriter::Write(path, width, height, pixels);
}

}  // namespace render

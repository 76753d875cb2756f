#pragma once
// A picture in memory the size of the game's screen, with SDL's software renderer drawing into
// it: the headless run's screenshots and the drawing tests use it, with no display and no video
// driver.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>

#include "platform/engine/Color.h"

namespace render {

class SoftwareCanvas {
 public:
  /// A canvas of `width` x `height` pixels, or nothing when SDL cannot make one.
  static std::unique_ptr<SoftwareCanvas> Create(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  SDL_Renderer* renderer() const { return sdlRenderer; }
  int width() const { return surface->w; }
  int height() const { return surface->h; }
  /// The picture's memory (ABGR8888, `pitch()` bytes a row) for drawing straight into it.
  void* pixels() const { return surface->pixels; }
  int pitch() const { return surface->pitch; }
  /// The pixel at (x, y), top-left origin, as drawn so far.
  engine::Color Pixel(int x, int y) const;

 private:
  SoftwareCanvas() = default;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
};

}  // namespace render

/*
 * Pairs an SDL surface with a software renderer that draws into it, and reads single pixels back
 * from the surface's memory.
 */
#include "platform/render/SoftwareCanvas.h"

namespace render {

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::Create(int width, int height) {
  std::unique_ptr<SoftwareCanvas> c(new SoftwareCanvas());
  c->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (c->surface == nullptr) return nullptr;
  c->sdlRenderer = SDL_CreateSoftwareRenderer(c->surface);
  // Returning here destroys c, whose destructor frees the surface already made and skips the null
  // renderer.
  if (c->sdlRenderer == nullptr) return nullptr;
  return c;
}

SoftwareCanvas::~SoftwareCanvas() {
  // The renderer draws into the surface, so it is destroyed first.
  if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
  if (surface) SDL_FreeSurface(surface);
}

engine::Color SoftwareCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
  // Rows are stepped by pitch, which may exceed w * 4.
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
  const uint8_t* p = row + static_cast<size_t>(x) * 4;  // ABGR8888 is R, G, B, A in memory order
  return engine::Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

}  // namespace render

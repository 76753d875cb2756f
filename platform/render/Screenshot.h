#pragma once
// Reads back what an SDL renderer holds now and writes it as a PNG file.
#include <SDL2/SDL.h>

#include <string>

namespace render {

struct Screenshot {
  /// False (with an error logged) when the pixels cannot be read or the file written.
  static bool Save(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace render

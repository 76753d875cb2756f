#pragma once
// Draws labels with a TrueType font (SDL2_ttf): one face, opened at each pixel size asked for,
// rich-text colours as RichText splits them, lines placed in a rectangle by a TextAnchor. What it
// draws is kept as textures from frame to frame; a texture not drawn in a frame is dropped at
// the end of it (EndFrame), so a label that does not change costs one copy a frame.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/engine/Color.h"
#include "platform/engine/ui/TextAnchor.h"

namespace render {

class TextPainter {
 public:
  /// Fails (ok() false, error() says why) when SDL2_ttf cannot start or no font file is found.
  explicit TextPainter(SDL_Renderer* renderer);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool ok() const { return fontFile.size() > 0 && started; }
  const std::string& error() const { return problem; }

  /// Draws `text` inside `box` (SDL coordinates: pixels, y down) with `alpha` applied.
  void Draw(const std::string& text, bool rich, int pixelSize, engine::Color color, float alpha,
            engine::TextAnchor anchor, const SDL_FRect& box);
  /// Drops the textures that were not drawn since the last call.
  void EndFrame();

  /// The first font file found of those the game looks for (empty when none is).
  static std::string FindFontFile();

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool used = false;
  };
  TTF_Font* Font(int pixelSize);
  Cached* Run(const std::string& text, int pixelSize, engine::Color color);

  SDL_Renderer* renderer;
  std::string fontFile;
  std::string problem;
  bool started = false;
  std::map<int, TTF_Font*> fonts;
  std::map<std::tuple<std::string, int, uint32_t>, Cached> runs;
};

}  // namespace render

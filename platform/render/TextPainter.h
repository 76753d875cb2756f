#pragma once
// Draws labels with a TrueType font (SDL2_ttf) into a Raster: one face, opened at each pixel size
// asked for, rich-text colours as RichText splits them, lines placed in a rectangle by a
// TextAnchor. A line wider than its wrap width wraps at spaces (a word wider than that keeps a
// line of its own and runs over the sides). Each run of text is rendered once as a coverage mask (one byte a pixel) and each
// label's layout (its lines, their widths, the runs' masks and colours) is kept too, so a label
// that does not change costs one lookup and the blending of its pixels a frame, and allocates
// nothing. Masks and layouts not drawn in a frame are dropped at the end of it (EndFrame).
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/ui/TextAnchor.h"
#include "platform/render/Raster.h"

namespace render {

class TextPainter {
 public:
  /// Fails (ok() false, error() says why) when SDL2_ttf cannot start or no font file is found.
  TextPainter();
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool ok() const { return fontFile.size() > 0 && started; }
  const std::string& error() const { return problem; }

  /// Draws `text` inside `box` (pixels, y down) with `alpha` applied, its lines wrapped to
  /// `wrapWidth` pixels (less than one: not wrapped). A label's wrap width is its rectangle's own
  /// width, before any scale of it or its parents, so a label that is scaled (a pop-up growing
  /// in) keeps its line breaks.
  void Draw(Raster& target, std::string_view text, bool rich, int pixelSize, engine::Color color, float alpha,
            engine::TextAnchor anchor, const SDL_FRect& box, float wrapWidth);
  /// The rows Draw with the same arguments would reach: top <= y < bottom.
  void Extent(std::string_view text, bool rich, int pixelSize, engine::Color color, engine::TextAnchor anchor,
              const SDL_FRect& box, float wrapWidth, int& top, int& bottom);
  /// Drops the masks and layouts that were not drawn since the last call.
  void EndFrame();

  /// The first font file found of those the game looks for (empty when none is).
  static std::string FindFontFile();

 private:
  struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    bool used = false;
  };
  struct Piece {
    Mask* mask;
    Pixel color;  // with the run's own alpha
  };
  struct Line {
    int width = 0;
    std::vector<Piece> pieces;
  };
  struct Layout {
    int lineHeight = 0;
    std::vector<Line> lines;
    bool used = false;
  };
  // Keys compare as (text, size[, rich, colour, wrap width]) so a lookup by a view of the text
  // allocates nothing.
  using MaskKey = std::tuple<std::string, int>;
  using LayoutKey = std::tuple<std::string, int, bool, Pixel, int>;
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a) < View(b);
    }
    template <class... T>
    static auto View(const std::tuple<T...>& t) {
      return std::apply([](const auto& s, const auto&... rest) { return std::tuple(std::string_view(s), rest...); }, t);
    }
  };

  TTF_Font* Font(int pixelSize);
  Mask* MaskOf(std::string_view text, int pixelSize);
  /// `wrapWidth`: the width in pixels lines wrap to (0: none).
  Layout* LayoutOf(std::string_view text, bool rich, int pixelSize, engine::Color color, int wrapWidth);

  std::string fontFile;
  std::string problem;
  bool started = false;
  std::map<int, TTF_Font*> fonts;
  std::map<MaskKey, Mask, Less> masks;
  std::map<LayoutKey, Layout, Less> layouts;
};

}  // namespace render

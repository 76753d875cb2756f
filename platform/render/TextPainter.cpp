/*
 * Draws anchored, optionally wrapped rich text into a Raster, using SDL_ttf for the letter shapes.
 * Draw and Extent get a layout from LayoutOf, which splits the text with RichText, wraps the lines
 * and asks MaskOf for a coverage mask of each run; Draw then blends those masks in the runs'
 * colours. Layouts and masks are cached and flagged when used, and EndFrame drops what was not
 * used since its previous call. Fonts stay open, by size, until the painter is destroyed.
 */
#include "platform/render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/render/RichText.h"

namespace render {

namespace {
/// A pixel coordinate from a float that may lie far off the screen, clamped before converting.
int FloorPixel(float v) { return static_cast<int>(std::floor(std::clamp(v, -1e8f, 1e8f))); }

/// The width lines wrap to: whole pixels, 0 (none) below one pixel.
int WrapWidth(float width) { return width >= 1 ? static_cast<int>(std::min(width, 1e8f)) : 0; }

// Empty text and text that cannot be measured both count as width 0.
int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

void TrimEnd(RichLine& line) {
  while (!line.empty()) {
    std::string& t = line.back().text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    // A run that held only spaces is removed and the loop goes on into the run before it, since
    // the spaces at a break may span several colours.
    if (!t.empty()) return;
    line.pop_back();
  }
}

/// A line of runs cut into lines no wider than `width`, breaking after spaces: each word (the
/// text up to and including its spaces, which may change colour inside) goes on the current line
/// when it fits there without its spaces, else starts the next one. Spaces at a break are dropped.
std::vector<RichLine> Wrap(TTF_Font* font, const RichLine& line, int width) {
  if (width <= 0 || font == nullptr) return {line};
  int whole = 0;
  for (const RichRun& run : line) whole += TextWidth(font, run.text);
  // A line that already fits is returned untouched, trailing spaces included.
  if (whole <= width) return {line};
  struct Piece {
    RichRun run;
    bool endsWord;  // ends with a space
  };
  std::vector<Piece> pieces;
  for (const RichRun& run : line) {
    for (size_t start = 0; start < run.text.size();) {
      // The piece runs to the first character after its spaces: "ab  cd" gives "ab  " and "cd".
      // With no space left, find returns npos, find_first_not_of then returns npos too, and the
      // piece takes the rest of the run.
      size_t end = run.text.find_first_not_of(' ', run.text.find(' ', start));
      if (end == std::string::npos) end = run.text.size();
      const bool endsWord = run.text[end - 1] == ' ';
      pieces.push_back(Piece{RichRun{run.text.substr(start, end - start), run.color}, endsWord});
      start = end;
    }
  }
  std::vector<RichLine> out(1);
  int used = 0;  // width of the current line, spaces included
  for (size_t i = 0; i < pieces.size();) {
    // Pieces i to j - 1 form one word; several are needed when the colour changes inside it. The
    // last word may have no piece that ends in a space.
    size_t j = i;
    while (j < pieces.size() && !pieces[j].endsWord) ++j;
    if (j < pieces.size()) ++j;  // the piece that ends the word
    int full = 0;
    for (size_t k = i; k < j; ++k) full += TextWidth(font, pieces[k].run.text);
    std::string last = pieces[j - 1].run.text;
    while (!last.empty() && last.back() == ' ') last.pop_back();
    // The word's width without its trailing spaces, which decides whether it fits. With width 100
    // and used 60, a word of bare 40 and full 45 stays on the line; used becomes 105, so the next
    // visible word breaks and TrimEnd drops the spaces.
    const int bare = full - TextWidth(font, pieces[j - 1].run.text) + TextWidth(font, last);
    // Requiring used > 0 avoids an empty line before a word wider than the limit; such a word is
    // not split and sticks out.
    if (used > 0 && used + bare > width) {
      TrimEnd(out.back());
      out.emplace_back();
      used = 0;
    }
    for (size_t k = i; k < j; ++k) {
      RichLine& l = out.back();
      const RichRun& r = pieces[k].run;
      // Neighbouring pieces of the same packed colour are joined again, so they are rendered as
      // one mask rather than one per word.
      if (!l.empty() && Raster::Pack(l.back().color) == Raster::Pack(r.color)) l.back().text += r.text;
      else l.push_back(r);
    }
    used += full;
    i = j;
  }
  TrimEnd(out.back());
  return out;
}
}  // namespace

std::string TextPainter::FindFontFile() {
  // A font named by the environment comes first; then the Debian font packages.
  std::vector<std::string> candidates;
  // An empty variable is ignored, and a name that is not a regular file falls through to the paths
  // below.
  if (const char* named = std::getenv("CHAINCRAWL_FONT"); named && *named) candidates.emplace_back(named);
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
                           "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"})
    candidates.emplace_back(path);
  // With an error code, is_regular_file reports an unreadable path as false instead of throwing.
  std::error_code ec;
  for (const std::string& path : candidates)
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return {};
}

TextPainter::TextPainter() : fontFile(FindFontFile()) {
  if (fontFile.empty()) {
    problem = "no font file was found (install fonts-dejavu-core or set CHAINCRAWL_FONT)";
    return;
  }
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    problem = std::string("the font library could not start: ") + TTF_GetError();
    return;
  }
  started = true;
}

TextPainter::~TextPainter() {
  // Fonts must be closed while the library still runs, so this comes before TTF_Quit. Sizes that
  // failed to open are stored as null.
  for (auto& [size, font] : fonts)
    if (font) TTF_CloseFont(font);
  if (started) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize) {
  // Sizes outside 4..400 share the font of the nearest limit.
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto it = fonts.find(pixelSize);
  if (it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  fonts.emplace(pixelSize, font);  // a font that failed to open stays null: not retried each frame
  return font;
}

TextPainter::Mask* TextPainter::MaskOf(std::string_view text, int pixelSize) {
  auto it = masks.find(std::tuple(text, pixelSize));
  if (it == masks.end()) {
    // Stays 0 x 0 when the text is empty, the font is missing or rendering fails; that empty mask
    // is cached as well and draws nothing.
    Mask made;
    if (TTF_Font* font = Font(pixelSize); font && !text.empty()) {
      // Rendered in white: the surface's alpha is the letters' coverage.
      const std::string zeroEnded(text);
      // SDL_ttf reads up to a zero byte, which a string_view need not have, hence the copy.
      if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, zeroEnded.c_str(), SDL_Color{255, 255, 255, 255})) {
        // In ARGB8888 alpha is the top byte of each 32-bit value, so the shift below works in
        // either byte order.
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
          made.width = argb->w;
          made.height = argb->h;
          made.coverage.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
          SDL_LockSurface(argb);
          for (int y = 0; y < argb->h; ++y) {
            // Surface rows are pitch bytes apart and may be padded, while the coverage is packed
            // at one byte a pixel, as BlendMask expects.
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                static_cast<size_t>(y) * argb->pitch);
            uint8_t* dst = made.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(argb->w);
            for (int x = 0; x < argb->w; ++x) dst[x] = static_cast<uint8_t>(src[x] >> 24);
          }
          SDL_UnlockSurface(argb);
          SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(surface);
      }
    }
    it = masks.emplace(MaskKey(std::string(text), pixelSize), std::move(made)).first;
  }
  it->second.used = true;
  return &it->second;
}

TextPainter::Layout* TextPainter::LayoutOf(std::string_view text, bool rich, int pixelSize, engine::Color color,
                                           int wrapWidth) {
  const Pixel packed = Raster::Pack(color);
  // The key holds everything that shapes the layout. Draw's separate alpha is not part of it, so
  // fading text reuses one layout.
  auto it = layouts.find(std::tuple(text, pixelSize, rich, packed, wrapWidth));
  if (it == layouts.end()) {
    Layout made;
    TTF_Font* font = Font(pixelSize);
    // Needs an open font; Draw and Extent both check Font before coming here.
    made.lineHeight = TTF_FontLineSkip(font);
    for (const RichLine& given : RichText::Split(text, color, rich))
      for (const RichLine& line : Wrap(font, given, wrapWidth)) {
        // An empty line gets an entry without pieces, so it still takes up one line height.
        Line& l = made.lines.emplace_back();
        for (const RichRun& run : line) {
          // The layout keeps this pointer, so a mask must keep its address while others are added
          // to the cache.
          Mask* m = MaskOf(run.text, pixelSize);
          l.pieces.push_back(Piece{m, Raster::Pack(run.color)});
          l.width += m->width;
        }
      }
    it = layouts.emplace(LayoutKey(std::string(text), pixelSize, rich, packed, wrapWidth), std::move(made)).first;
  }
  it->second.used = true;
  return &it->second;
}

void TextPainter::Draw(Raster& target, std::string_view text, bool rich, int pixelSize, engine::Color color,
                       float alpha, engine::TextAnchor anchor, const SDL_FRect& box, float wrapWidth) {
  if (!ok() || text.empty() || alpha <= 0) return;
  if (Font(pixelSize) == nullptr) return;
  Layout* layout = LayoutOf(text, rich, pixelSize, color, WrapWidth(wrapWidth));
  const float lineHeight = static_cast<float>(layout->lineHeight);
  const float total = lineHeight * static_cast<float>(layout->lines.size());
  // The anchor counts row by row through a 3 x 3 grid: 5 gives column 2 and row 1, the right edge
  // at mid height.
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  // For a box at y 10 with height 100 and a total of 40, the text starts at 10, 40 or 70. Text
  // taller than the box overflows it.
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;
  for (const Line& line : layout->lines) {
    const float width = static_cast<float>(line.width);
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - width) / 2 : box.x + box.w - width;
    const int top = FloorPixel(y);
    // Rounded once per line; pieces then advance by whole mask widths, so no gap opens between
    // colours.
    int left = FloorPixel(x);
    for (const Piece& piece : line.pieces) {
      // The masks of a drawn layout stay too.
      piece.mask->used = true;
      // The run's own alpha times the caller's: 128 at 0.5 gives 64.
      const uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(static_cast<float>(piece.color >> 24) * alpha, 0.0f, 255.0f)));
      target.BlendMask(left, top, piece.mask->coverage.data(), piece.mask->width, piece.mask->height,
                       (piece.color & 0x00FFFFFFu) | (a << 24));
      left += piece.mask->width;
    }
    y += lineHeight;
  }
}

// Gives a range of rows that covers what Draw would touch for the same arguments, or 0 and 0 when
// there is nothing to lay out. The start height must be computed exactly as in Draw.
void TextPainter::Extent(std::string_view text, bool rich, int pixelSize, engine::Color color,
                         engine::TextAnchor anchor, const SDL_FRect& box, float wrapWidth, int& top, int& bottom) {
  top = bottom = 0;
  if (!ok() || text.empty() || Font(pixelSize) == nullptr) return;
  const Layout* layout = LayoutOf(text, rich, pixelSize, color, WrapWidth(wrapWidth));
  const float total = static_cast<float>(layout->lineHeight) * static_cast<float>(layout->lines.size());
  const int row = static_cast<int>(anchor) / 3;
  const float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;
  int tallest = layout->lineHeight;  // a mask may be taller than the line skip
  for (const Line& line : layout->lines)
    for (const Piece& piece : line.pieces) tallest = std::max(tallest, piece.mask->height);
  top = FloorPixel(y) - 1;
  // Deliberately roomy: with y 10, two lines of 20 and a tallest mask of 24, the last mask ends at
  // 54 and bottom is 75.
  bottom = FloorPixel(y + total) + tallest + 1;
}

void TextPainter::EndFrame() {
  // Layouts first: a layout kept was drawn, so its masks were marked as drawn too.
  for (auto it = layouts.begin(); it != layouts.end();) it = std::exchange(it->second.used, false) ? std::next(it) : layouts.erase(it);
  // The exchange reads the flag and clears it for the next frame in one step.
  for (auto it = masks.begin(); it != masks.end();) it = std::exchange(it->second.used, false) ? std::next(it) : masks.erase(it);
}

}  // namespace render

#include "platform/render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/render/RichText.h"

namespace render {

namespace {
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t Pack(engine::Color c) {
  return (static_cast<uint32_t>(Channel(c.r)) << 24) | (static_cast<uint32_t>(Channel(c.g)) << 16) |
         (static_cast<uint32_t>(Channel(c.b)) << 8) | Channel(c.a);
}
}  // namespace

std::string TextPainter::FindFontFile() {
  // A font named by the environment comes first; then the Debian font packages.
  std::vector<std::string> candidates;
  if (const char* named = std::getenv("CHAINCRAWL_FONT"); named && *named) candidates.emplace_back(named);
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
                           "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf"})
    candidates.emplace_back(path);
  std::error_code ec;
  for (const std::string& path : candidates)
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return {};
}

TextPainter::TextPainter(SDL_Renderer* target) : renderer(target), fontFile(FindFontFile()) {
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
  for (auto& [key, run] : runs) SDL_DestroyTexture(run.texture);
  for (auto& [size, font] : fonts) TTF_CloseFont(font);
  if (started) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto it = fonts.find(pixelSize);
  if (it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  fonts.emplace(pixelSize, font);  // a font that failed to open stays null: not retried each frame
  return font;
}

TextPainter::Cached* TextPainter::Run(const std::string& text, int pixelSize, engine::Color color) {
  auto key = std::make_tuple(text, pixelSize, Pack(color));
  auto it = runs.find(key);
  if (it == runs.end()) {
    Cached made;
    if (TTF_Font* font = Font(pixelSize)) {
      const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), 255};
      if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), c)) {
        made.texture = SDL_CreateTextureFromSurface(renderer, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
        if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
      }
    }
    it = runs.emplace(std::move(key), made).first;
  }
  it->second.used = true;
  return &it->second;
}

void TextPainter::Draw(const std::string& text, bool rich, int pixelSize, engine::Color color, float alpha,
                       engine::TextAnchor anchor, const SDL_FRect& box) {
  if (!ok() || text.empty() || alpha <= 0) return;
  TTF_Font* font = Font(pixelSize);
  if (font == nullptr) return;
  const std::vector<RichLine> lines = RichText::Split(text, color, rich);
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  const float total = lineHeight * static_cast<float>(lines.size());
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;
  for (const RichLine& line : lines) {
    std::vector<Cached*> pieces;
    float width = 0;
    for (const RichRun& run : line) {
      Cached* c = Run(run.text, pixelSize, run.color);
      pieces.push_back(c);
      width += static_cast<float>(c->width);
    }
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - width) / 2 : box.x + box.w - width;
    for (size_t i = 0; i < pieces.size(); ++i) {
      Cached* c = pieces[i];
      if (c->texture) {
        SDL_SetTextureAlphaMod(c->texture, Channel(line[i].color.a * alpha));
        const SDL_FRect to{x, y, static_cast<float>(c->width), static_cast<float>(c->height)};
        SDL_RenderCopyF(renderer, c->texture, nullptr, &to);
      }
      x += static_cast<float>(c->width);
    }
    y += lineHeight;
  }
}

void TextPainter::EndFrame() {
  for (auto it = runs.begin(); it != runs.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.texture);
      it = runs.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace render

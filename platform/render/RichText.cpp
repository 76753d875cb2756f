/*
 * Cuts marked-up label text into lines of single-coloured runs. Split walks the text once, turning
 * line breaks into new lines and recognised tags into changes of a colour stack, and adds the rest
 * to the newest line. Colour values go through ParseColor, whose empty result makes Split treat
 * the tag as ordinary text.
 */
#include "platform/render/RichText.h"

#include <array>
#include <utility>

namespace render {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

std::optional<engine::Color> RichText::ParseColor(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing mark.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') {
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    // Alpha starts at 1 for the six-digit form: "#FF8000" gives 1, 128/255 and 0, and stays
    // opaque.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); i += 2) {
      const int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
  }
  static const std::pair<std::string_view, engine::Color> names[] = {
      {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},   {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
      {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}};
  for (const auto& [name, color] : names)
    if (value == name) return color;
  return std::nullopt;
}

std::vector<RichLine> RichText::Split(std::string_view text, engine::Color base, bool rich) {
  std::vector<RichLine> lines(1);
  // The base colour sits at the bottom and is never popped, so colors.back() is valid even after a
  // stray "</color>".
  std::vector<engine::Color> colors{base};
  auto add = [&](std::string_view piece) {
    RichLine& line = lines.back();
    if (piece.empty()) return;
    // Joins pieces across tags that leave the colour alone: "a<b>b</b>c" becomes the single run
    // "abc".
    if (!line.empty() && line.back().color == colors.back()) {
      line.back().text.append(piece);
    } else {
      line.push_back(RichRun{std::string(piece), colors.back()});
    }
  };
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      // The colour stack is not reset, so an open colour carries on to the next line. Text that
      // ends in a line break yields a last, empty line.
      lines.emplace_back();
      ++i;
      continue;
    }
    if (rich && c == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (StartsWith(tag, "color=")) {
          std::optional<engine::Color> color = ParseColor(tag.substr(6));
          if (color) colors.push_back(*color);
          else known = false;
        } else if (tag == "/color") {
          if (colors.size() > 1) colors.pop_back();
        } else if (!(tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || StartsWith(tag, "size=") ||
                     tag == "/size")) {
          known = false;
        }
        // An unrecognised tag falls through to the plain text step, which searches from i + 1 and
        // so takes the '<' itself and moves on.
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Plain text up to the next line break or tag opening.
    size_t end = i + 1;
    while (end < text.size() && text[end] != '\n' && !(rich && text[end] == '<')) ++end;
    add(text.substr(i, end - i));
    i = end;
  }
  return lines;
}

}  // namespace render

/*
 * Counts a label's visible characters in one pass over its UTF-8 bytes, and adds the text to the
 * description its base class gives.
 */
#include "platform/engine/ui/Text.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace engine {

namespace {
/// Length of the rich-text tag starting at text[i] ('<'), or 0 when it is not one.
size_t TagLength(std::string_view text, size_t i) {
  size_t close = text.find('>', i);
  if (close == std::string_view::npos) return 0;
  std::string_view inner = text.substr(i + 1, close - i - 1);
  if (!inner.empty() && inner.front() == '/') inner.remove_prefix(1);
  static constexpr std::array<std::string_view, 6> names{"color", "b", "i", "size", "material", "quad"};
  for (std::string_view n : names) {
    // The name must fill the tag or be followed by '=': <size=20> gives 9, while <bold> gives 0
    // and is counted as six characters.
    if (inner == n || (inner.size() > n.size() && inner.substr(0, n.size()) == n && inner[n.size()] == '='))
      return close - i + 1;
  }
  return 0;
}
}  // namespace

int Text::characterCount() const {
  std::string_view s = text;
  int count = 0;
  for (size_t i = 0; i < s.size();) {
    if (richText && s[i] == '<') {
      if (size_t tag = TagLength(s, i)) {
        i += tag;
        continue;
      }
    }
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte alone decides the step, so a sequence cut off at the end counts once and ends
    // the loop.
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;  // one code point
    ++count;
  }
  return count;
}

void Text::Describe(std::string& out) const {
  out += fmt::format("text=\"{}\" ", text);
  Graphic::Describe(out);
}

}  // namespace engine

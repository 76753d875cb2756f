#pragma once
// A label's rich text split into lines of coloured runs, as the window draws it: "<color=...>"
// and "</color>" change the colour of what follows (nested tags restore the outer colour);
// "<b>", "<i>", "<size=...>" and their closing tags are left out of the drawn text; anything
// else that looks like a tag is drawn as written. Colours are "#RRGGBB", "#RRGGBBAA" or one of
// the names white, black, red, green, blue, yellow, cyan, magenta, grey/gray, orange.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace render {

struct RichRun {
  std::string text;
  engine::Color color;
};

using RichLine = std::vector<RichRun>;

struct RichText {
  /// The lines of `text` (split at '\n'), each a list of runs; `base` colours untagged text.
  /// With `rich` false the whole text is one colour and tags are drawn as written.
  static std::vector<RichLine> Split(std::string_view text, engine::Color base, bool rich);
  /// The colour a tag value names, or nothing.
  static std::optional<engine::Color> ParseColor(std::string_view value);
};

}  // namespace render

#pragma once
// Colours as hexadecimal texts, as used in rich-text colour tags ("<color=#RRGGBB>").
// Each channel is clamped to [0, 1], multiplied by 255 and rounded to the nearest whole number
// (halves to even), then written as two upper-case hexadecimal digits.
#include <string>

#include "platform/engine/Color.h"

namespace engine {

struct ColorUtility {
  /// "RRGGBB", e.g. "FF0000" for red.
  static std::string ToHtmlStringRGB(Color color);
  /// "RRGGBBAA", e.g. "FF0000FF" for red.
  static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine

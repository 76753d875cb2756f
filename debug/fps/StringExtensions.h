#pragma once
// Rich-text colour tags for UI texts: AddColor("55", green) is "<color=#00FF00FF>55</color>".
// The hexadecimal colour is RRGGBBAA, upper case, each channel clamped to 0..1, times 255 and
// rounded (halves to even).
#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace Wexlor::DeveloperUtilities {

struct StringExtensions {
  static std::string AddColor(std::string_view text, engine::Color color);
  /// "#RRGGBBAA".
  static std::string ColorHexFromEngineColor(engine::Color color);
};

}  // namespace Wexlor::DeveloperUtilities

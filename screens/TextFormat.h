#pragma once
// Filling the texts that content gives with a "{0}" placeholder ("Level {0}", "level {0}",
// "v{0}"): every "{0}" is replaced with the value and "{{" / "}}" stand for single braces;
// nothing else in the format is interpreted, so no authored text can fail, throw or ask for
// width or precision. A brace that is part of neither is kept as it is.
#include <string>
#include <string_view>

namespace Screens {

std::string FormatText(std::string_view format, std::string_view value);

}  // namespace Screens

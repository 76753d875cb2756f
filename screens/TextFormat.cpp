/*
 * Expands a format in one pass from left to right, so braces inside the inserted value are not
 * scanned again.
 */
#include "screens/TextFormat.h"

namespace Screens {

std::string FormatText(std::string_view format, std::string_view value) {
  std::string out;
  out.reserve(format.size() + value.size());
  for (size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    // Testing the pairs first makes "{{0}}" come out as the literal "{0}".
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      out += format[i];
      ++i;
    } else if (rest.starts_with("{0}")) {
      out += value;
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

}  // namespace Screens

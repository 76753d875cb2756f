/*
 * Builds window strings in one pass over views of the caller's text, returning a new string each
 * time.
 */
#include "studio/windows/WindowTexts.h"

namespace Wexlor::HalvoraExternals {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string FillFormat(std::string_view format, std::string_view value) {
  std::string out;
  out.reserve(format.size() + value.size());
  for (size_t i = 0; i < format.size();) {
    if (format.substr(i, 3) == "{0}") {
      // The inserted value is not scanned again: a value of "{0}" comes out as "{0}" instead of
      // looping.
      out += value;
      i += 3;
    } else {
      out.push_back(format[i++]);
    }
  }
  return out;
}

std::string ShortTitle(std::string_view text, std::string_view joiner) {
  const size_t colon = text.find(':');
  if (colon != std::string_view::npos) text = text.substr(0, colon);
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string out;
  bool inBlank = false;
  for (size_t i = begin; i < end; ++i) {
    if (IsBlank(text[i])) {
      // Only the first blank of a run adds the joiner, so "A \t B" with "_" gives "A_B".
      if (!inBlank) out += joiner;
      inBlank = true;
    } else {
      out.push_back(text[i]);
      inBlank = false;
    }
  }
  return out;
}

}  // namespace Wexlor::HalvoraExternals

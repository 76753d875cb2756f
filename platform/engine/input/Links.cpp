/*
 * Checks a link's scheme and characters, then appends an accepted one to the opened list and logs
 * it; a refused link only logs an error.
 */
#include "platform/engine/input/Links.h"

#include <cctype>

#include "platform/engine/Debug.h"

namespace engine {

namespace {
// Only text is lowered, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}
}  // namespace

bool Links::IsAllowed(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "market://")) {
    rest = 9;
  } else {
    return false;
  }
  if (url.size() == rest) return false;
  for (char c : url) {
    // Without the cast, bytes from 0x80 up could be negative and fail the test below.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool Links::OpenURL(std::string_view url) {
  if (!IsAllowed(url)) {
    Debug::LogError("Refused to open a link that is not https or a store link: \"" +
                    std::string(url) + "\"");
    return false;
  }
  opened.emplace_back(url);
  Debug::Log("Opened link: " + std::string(url));
  return true;
}

}  // namespace engine

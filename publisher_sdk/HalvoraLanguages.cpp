/*
 * Turns a language value into a printable name, answering Hindi itself and handing the other
 * numbers in range to the engine's own lookup.
 */
#include "publisher_sdk/HalvoraLanguages.h"

#include "platform/engine/Application.h"

namespace HalvoraSpace {

std::string_view LanguageName(HalvoraLanguages language) {
  if (language == HalvoraLanguages::Hindi) return "Hindi";
  const int n = static_cast<int>(language);
  if (n < 0 || n > static_cast<int>(HalvoraLanguages::Unknown)) return "Unknown";
  return engine::Application::LanguageName(static_cast<engine::SystemLanguage>(n));
}

}  // namespace HalvoraSpace

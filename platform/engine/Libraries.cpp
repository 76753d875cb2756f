/*
 * Keeps a process-wide list of library names in registration order; a linear search turns repeats
 * away, so a name is listed once.
 */
#include "platform/engine/Libraries.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

bool Libraries::FirstRegistration(std::string_view library) {
  if (IsRegistered(library)) return false;
  // Stores its own copy of the characters the view refers to.
  Names().emplace_back(library);
  return true;
}

bool Libraries::IsRegistered(std::string_view library) {
  const std::vector<std::string>& names = Names();
  return std::find(names.begin(), names.end(), library) != names.end();
}

const std::vector<std::string>& Libraries::Registered() { return Names(); }

}  // namespace engine

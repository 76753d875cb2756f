/*
 * Turns a mangled C++ name into readable text, falling back to the input on failure, and cuts
 * qualified names to their last part.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string ShortTypeName(std::string_view full) {
  size_t dot = full.rfind('.');
  size_t colons = full.rfind("::");
  size_t cut = std::string_view::npos;
  if (dot != std::string_view::npos) cut = dot + 1;
  // The later separator wins: "A.B::C" gives 2, then 5, leaving "C".
  if (colons != std::string_view::npos && (cut == std::string_view::npos || colons + 2 > cut))
    cut = colons + 2;
  return std::string(cut == std::string_view::npos ? full : full.substr(cut));
}

}  // namespace engine

#include "platform/engine/FieldCopy.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/TypeName.h"

namespace engine::detail {

std::vector<FieldSlot>& FieldSlots() {
  // Copies run on the main thread; one stack of slots serves every nesting level.
  static std::vector<FieldSlot> slots;
  return slots;
}

void FieldListsDiffer(const char* type, std::string_view field) {
  Debug::LogError(fmt::format(
      "Copy of {}: its Fields listed {} differently from the original's; the fields from there on were not copied.",
      Demangle(type), field.empty() ? std::string("its fields") : fmt::format("\"{}\"", field)));
}

}  // namespace engine::detail

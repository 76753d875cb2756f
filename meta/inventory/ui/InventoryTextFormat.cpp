/*
 * Copies the format in one pass from left to right, so braces inside an inserted value are never
 * read as placeholders.
 */
#include "meta/inventory/ui/InventoryTextFormat.h"

#include <cctype>

namespace Core::InventorySystem::Inventory::UI {

std::string InventoryTextFormat(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    // Tested before placeholders, so "{{0}}" gives "{0}" rather than a value in braces.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      out += format[i];
      ++i;
      continue;
    }
    if (format[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      // At most three digits are read, so index stays at 999 or below; "{1000}" stops at its last
      // 0, finds no closing brace there and is kept as written.
      while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) && j - i < 4)
        index = index * 10 + static_cast<size_t>(format[j++] - '0');
      if (j > i + 1 && j < format.size() && format[j] == '}' && index < values.size()) {
        out += values[index];
        i = j;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace Core::InventorySystem::Inventory::UI

#pragma once
// Letter case of UTF-8 text by Unicode's case mappings (Latin with its accents, Cyrillic, Greek
// and every other cased script), the same on every device whatever its locale.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class TextCase {
 public:
  static char32_t ToUpper(char32_t c);
  static char32_t ToLower(char32_t c);
  /// A lower-case letter (one that has an upper-case form or is classed lower-case).
  static bool IsLower(char32_t c);

  /// The code point of the well-formed UTF-8 sequence at text[i] into `c`, and its length in
  /// bytes; 0 when the bytes there are not UTF-8 (a stray byte, a cut or overlong sequence).
  static size_t Decode(std::string_view text, size_t i, char32_t& c);
  /// Appends the UTF-8 form of `c`.
  static void Encode(char32_t c, std::string& out);
};

}  // namespace engine

/*
 * Maps the case of single code points through the C library under a UTF-8 locale, with an ASCII
 * fallback, and converts between UTF-8 bytes and code points. To change a string, a caller walks
 * it with Decode, advances by the returned length, maps the code point and appends it with Encode.
 * The only shared state is the cached locale handle.
 */
#include "platform/engine/TextCase.h"

#include <locale.h>
#include <wctype.h>

namespace engine {

namespace {

/// Unicode's case mappings, whatever the process locale is; nullptr when the system has none
/// (then only ASCII letters change).
locale_t CaseLocale() {
  // Created on the first call and never freed. A failure is cached as well, so the ASCII fallback
  // then holds for the whole run.
  static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

char32_t TextCase::ToUpper(char32_t c) {
  if (locale_t loc = CaseLocale()) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), loc));
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

char32_t TextCase::ToLower(char32_t c) {
  if (locale_t loc = CaseLocale()) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), loc));
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

bool TextCase::IsLower(char32_t c) {
  if (locale_t loc = CaseLocale()) return iswlower_l(static_cast<wint_t>(c), loc) != 0;
  return c >= 'a' && c <= 'z';
}

size_t TextCase::Decode(std::string_view text, size_t i, char32_t& c) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  // The index must be below the text's size, because the lead byte is read before any length
  // check.
  const unsigned char lead = byte(i);
  size_t length;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lo = 0xA0;  // no overlong forms
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // The length test comes first, so a sequence cut off by the end of the text is refused before
  // its second byte is read.
  if (i + length > text.size() || byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  // The mask keeps the lead's payload bits. For C3 A9 it is 0x1F, leaving 3; shifting by six and
  // adding 0x29 gives U+00E9.
  char32_t cp = lead & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    if (k > 1 && (byte(i + k) < 0x80 || byte(i + k) > 0xBF)) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  c = cp;
  return length;
}

// Each branch spreads the bits in groups of six behind the lead: U+20AC becomes E2 82 AC.
void TextCase::Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace engine

#include "publisher_sdk/HalvoraLocalizationText.h"

#include <locale.h>
#include <wctype.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "publisher_sdk/HalvoraLocalization.h"

namespace HalvoraSpace {

namespace {

/// Unicode case mappings, whatever the process locale is; nullptr when the system has none
/// (then only ASCII letters change).
locale_t CaseLocale() {
  static const locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return loc;
}

/// The code point of the UTF-8 sequence at text[i] and its length; length 0 when malformed.
char32_t Decode(const std::string& text, size_t i, size_t& length) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > text.size()) {
    length = 0;
    return 0;
  }
  char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      length = 0;
      return 0;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t MapCase(char32_t cp, bool upper) {
  if (locale_t loc = CaseLocale()) {
    auto wc = static_cast<wint_t>(cp);
    return static_cast<char32_t>(upper ? towupper_l(wc, loc) : towlower_l(wc, loc));
  }
  if (upper && cp >= 'a' && cp <= 'z') return cp - 'a' + 'A';
  if (!upper && cp >= 'A' && cp <= 'Z') return cp - 'A' + 'a';
  return cp;
}

}  // namespace

std::string HalvoraLocalizationText::ApplyTransformation(const std::string& text, TextTransformation transformation) {
  if (transformation != TextTransformation::ToLower && transformation != TextTransformation::ToUpper) return text;
  bool upper = transformation == TextTransformation::ToUpper;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    char32_t cp = Decode(text, i, length);
    if (length == 0) {  // not UTF-8: the byte stays as it is
      out += text[i++];
      continue;
    }
    char32_t mapped = MapCase(cp, upper);
    if (mapped == cp) out.append(text, i, length);
    else Encode(mapped, out);
    i += length;
  }
  return out;
}

void HalvoraLocalizationText::Start() {
  if (!textComponent) textComponent = GetComponent<engine::Text>();
  std::string text = HalvoraLocalization::GetLocalizedText(key);
  if (HalvoraLocalization::keyNotFound && textComponent) text = textComponent->text;
  text = ApplyTransformation(text, textTransformation);
  if (textComponent) {
    textComponent->text = text;
  } else {
    engine::Debug::LogError("No Text component attached!!");
  }
}

}  // namespace HalvoraSpace

/*
 * Writes a looked-up text into a label at start, changing its case one code point at a time. Start
 * settles the label first, because a missing key falls back to the text already on it. Without a
 * label the result is dropped and an error is logged.
 */
#include "publisher_sdk/HalvoraLocalizationText.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextCase.h"
#include "publisher_sdk/HalvoraLocalization.h"

namespace HalvoraSpace {

std::string HalvoraLocalizationText::ApplyTransformation(const std::string& text, TextTransformation transformation) {
  if (transformation != TextTransformation::ToLower && transformation != TextTransformation::ToUpper) return text;
  bool upper = transformation == TextTransformation::ToUpper;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t length = engine::TextCase::Decode(text, i, cp);
    if (length == 0) {  // not UTF-8: the byte stays as it is
      out += text[i++];
      continue;
    }
    const char32_t mapped = upper ? engine::TextCase::ToUpper(cp) : engine::TextCase::ToLower(cp);
    // An unchanged character keeps its original bytes. A mapped one may encode to a different
    // length, so `i` moves by the decoded length and the result goes to a separate string.
    if (mapped == cp) out.append(text, i, length);
    else engine::TextCase::Encode(mapped, out);
    i += length;
  }
  return out;
}

void HalvoraLocalizationText::Start() {
  if (!textComponent) textComponent = GetComponent<engine::Text>();
  std::string text = HalvoraLocalization::GetLocalizedText(key);
  // keyNotFound describes the latest lookup, so no other lookup may come between.
  if (HalvoraLocalization::keyNotFound && textComponent) text = textComponent->text;
  text = ApplyTransformation(text, textTransformation);
  if (textComponent) {
    textComponent->text = text;
  } else {
    engine::Debug::LogError("No Text component attached!!");
  }
}

}  // namespace HalvoraSpace

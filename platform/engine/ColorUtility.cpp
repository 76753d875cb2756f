/*
 * Writes colour channels as pairs of hexadecimal digits; the RGBA form is the RGB form with alpha
 * appended.
 */
#include "platform/engine/ColorUtility.h"

namespace engine {
namespace {

void AppendChannel(std::string& text, float channel) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Clamping keeps value in 0 to 255, so both digit lookups stay inside kHex: 0.5 gives 127.5,
  // rounded to 128, written "80".
  int value = Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f);
  text.push_back(kHex[value >> 4]);
  text.push_back(kHex[value & 15]);
}

}  // namespace

std::string ColorUtility::ToHtmlStringRGB(Color color) {
  std::string text;
  AppendChannel(text, color.r);
  AppendChannel(text, color.g);
  AppendChannel(text, color.b);
  return text;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
  std::string text = ToHtmlStringRGB(color);
  AppendChannel(text, color.a);
  return text;
}

}  // namespace engine

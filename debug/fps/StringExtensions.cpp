/*
 * Wraps text in a rich-text colour tag, with the colour turned into hexadecimal by the engine's
 * colour utility; the text goes in unescaped.
 */
#include "debug/fps/StringExtensions.h"

#include "platform/engine/ColorUtility.h"

namespace Wexlor::DeveloperUtilities {

std::string StringExtensions::AddColor(std::string_view text, engine::Color color) {
  return "<color=" + ColorHexFromEngineColor(color) + ">" + std::string(text) + "</color>";
}

std::string StringExtensions::ColorHexFromEngineColor(engine::Color color) {
  return "#" + engine::ColorUtility::ToHtmlStringRGBA(color);
}

}  // namespace Wexlor::DeveloperUtilities

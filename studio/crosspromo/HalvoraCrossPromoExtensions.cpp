/*
 * Delegates to the windows' shared ShortTitle, giving "_" as the replacement for white space.
 */
#include "studio/crosspromo/HalvoraCrossPromoExtensions.h"

#include "studio/windows/WindowTexts.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

std::string HalvoraCrossPromoExtensions::ConvertToUnderscoreFormat(std::string_view text) {
  return ShortTitle(text, "_");
}

}  // namespace Wexlor::HalvoraExternals::CrossPromo

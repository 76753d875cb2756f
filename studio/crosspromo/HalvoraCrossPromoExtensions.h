#pragma once
// Text helpers of the cross-promotion.
#include <string>
#include <string_view>

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoExtensions {
 public:
  /// The part before the first ":", trimmed, with every run of white space replaced by "_":
  /// "Space Cats: Arena" gives "Space_Cats".
  static std::string ConvertToUnderscoreFormat(std::string_view text);
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

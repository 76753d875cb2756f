#pragma once
// The promotion window's breathing decoration (see UpDownScalerBase).
#include <string_view>

#include "studio/windows/UpDownScalerBase.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class UpDownScaler : public UpDownScalerBase {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.UpDownScaler";
  UpDownScaler() = default;
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

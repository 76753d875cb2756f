#pragma once
// The invite window's breathing decoration (see UpDownScalerBase).
#include <string_view>

#include "studio/windows/UpDownScalerBase.h"

namespace Wexlor::HalvoraExternals::Discord {

class UpDownScaler : public UpDownScalerBase {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.Discord.UpDownScaler";
  UpDownScaler() = default;
};

}  // namespace Wexlor::HalvoraExternals::Discord

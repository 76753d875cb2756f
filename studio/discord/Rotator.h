#pragma once
// The invite window's spinning decoration (see RotatorBase).
#include <string_view>

#include "studio/windows/RotatorBase.h"

namespace Wexlor::HalvoraExternals::Discord {

class Rotator : public RotatorBase {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.Discord.Rotator";
  Rotator() = default;
};

}  // namespace Wexlor::HalvoraExternals::Discord

#pragma once
// The promotion window's spinning decoration (see RotatorBase).
#include <string_view>

#include "studio/windows/RotatorBase.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class Rotator : public RotatorBase {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.Rotator";
  Rotator() = default;
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

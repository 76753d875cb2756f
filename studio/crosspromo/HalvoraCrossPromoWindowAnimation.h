#pragma once
// The promotion window's choreography (see WindowAnimationBase): the animations start 0.5 s
// after the show begins, the reward badge animates after 0.5 s, and the faded-out background and
// content are deactivated.
#include <string_view>

#include "studio/windows/WindowAnimationBase.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoWindowAnimation : public WindowAnimationBase {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoWindowAnimation";
  HalvoraCrossPromoWindowAnimation() : WindowAnimationBase(Timing{0.5f, 0.5f, true}) {}
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

#pragma once
// The invite window's choreography (see WindowAnimationBase): the animations start 0.1 s after
// the show begins, the reward badge animates at once, and the faded-out groups stay active.
#include <string_view>

#include "studio/windows/WindowAnimationBase.h"

namespace Wexlor::HalvoraExternals::Discord {

class HalvoraDiscordWindowAnimation : public WindowAnimationBase {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.Discord.HalvoraDiscordWindowAnimation";
  HalvoraDiscordWindowAnimation() : WindowAnimationBase(Timing{0.1f, 0.0f, false}) {}
};

}  // namespace Wexlor::HalvoraExternals::Discord

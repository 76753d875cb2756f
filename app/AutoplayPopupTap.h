#pragma once
// The bot's tap on a pop-up's button, where the button shows on screen, so that whichever copy of
// the pop-up is on top takes it (a second copy opened over the first covers the first one's
// button). The tap is made only while a copy of the pop-up (an object of `popupName`, or one
// below it) is the topmost hit there: a pop-up that is closing lets hits through, and a tap then
// would land on the screen below it (a card of the inventory's grid, a row of the talents tab).
// No tap is made for a button without a rect transform. Immediate: one hit test, at most one tap.
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"

namespace app {

/// The tap's result; when no tap was made, `clicked` is false and `reason` says why.
engine::ClickResult TapOnPopup(const engine::GameObject* button, std::string_view popupName);

}  // namespace app

#pragma once
// Which way a move or rotation goes: ToValue from the element's resting value to the preset's
// value, FromValue from the preset's value back to the resting value. (Moves and rotations
// default to FromValue; note that ToValue is code 0.)

namespace Features::SimpleAnimation {

enum class AnimateType : int { ToValue = 0, FromValue = 1 };

}  // namespace Features::SimpleAnimation

#pragma once
// When an animation applies its start values: when it is started, or when its delay has run out.

namespace Features::SimpleAnimation {

enum class SetStartValuesType : int { OnAnimationStart = 0, OnDelayEnd = 1 };

}  // namespace Features::SimpleAnimation

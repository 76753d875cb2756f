#pragma once
// Which family a component template is instantiated for, where the show, hide and loop
// components of one kind differ in their rules (moves and rotations).

namespace Features::SimpleAnimation {

enum class AnimationRole : int { Show = 0, Hide = 1, Loop = 2 };

}  // namespace Features::SimpleAnimation

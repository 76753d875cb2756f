#pragma once
// Base of the loop animations (played in a loop while an element is visible): each registers with the
// SimpleAnimationLoopHelper on its own object, which plays it.
#include "ui_anim/helpers/SimpleAnimationBase.h"

namespace Features::SimpleAnimation {

class SimpleAnimationLoopHelper;

class LoopAnimationBase : public SimpleAnimationBase<LoopAnimationBase, SimpleAnimationLoopHelper> {};

}  // namespace Features::SimpleAnimation

#pragma once
// Base of the show animations (played when an element is shown): each registers with the
// SimpleAnimationOnEnableHelper on its own object, which plays it.
#include "ui_anim/helpers/SimpleAnimationBase.h"

namespace Features::SimpleAnimation {

class SimpleAnimationOnEnableHelper;

class OnEnableAnimationBase : public SimpleAnimationBase<OnEnableAnimationBase, SimpleAnimationOnEnableHelper> {};

}  // namespace Features::SimpleAnimation

#pragma once
// Base of the hide animations (played before an element is deactivated): each registers with the
// SimpleAnimationOnDisableHelper on its own object, which plays it.
#include "ui_anim/helpers/SimpleAnimationBase.h"

namespace Features::SimpleAnimation {

class SimpleAnimationOnDisableHelper;

class OnDisableAnimationBase : public SimpleAnimationBase<OnDisableAnimationBase, SimpleAnimationOnDisableHelper> {};

}  // namespace Features::SimpleAnimation

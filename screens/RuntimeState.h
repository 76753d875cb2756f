#pragma once
// Runtime state of the screens' components (tween handles, subscriptions, cached services):
// a copy made by Instantiate starts fresh, as everywhere in the UI (see the animation kit's
// RuntimeState).
#include "ui_anim/RuntimeState.h"

namespace Screens {

template <class T>
using RuntimeState = Features::SimpleAnimation::RuntimeState<T>;

}  // namespace Screens

/*
 * Hands its own object to the shared show routine at every enable.
 */
#include "ui_anim/helpers/OnEnableAutoStarter.h"

#include "ui_anim/SimpleAnimationExtensions.h"

namespace Features::SimpleAnimation {

void OnEnableAutoStarter::OnEnable() { SimpleAnimationExtensions::SetActiveWithAnimation(gameObject(), nullptr); }

}  // namespace Features::SimpleAnimation

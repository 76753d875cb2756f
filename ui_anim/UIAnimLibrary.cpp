/*
 * Makes the kit's component types known to the type registry, after the notification library below
 * it. Register is the single entry point, and the guard keyed by "ui_anim" decides whether the
 * component list runs. A new component needs both its include and a line in that list before
 * content can name it.
 */
#include "ui_anim/UIAnimLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/notifications/NotificationsLibrary.h"
#include "ui_anim/addons/LoopGradientAnimation.h"
#include "ui_anim/addons/OnDisableTextFadeAnimation.h"
#include "ui_anim/addons/OnDisableTextMoveAnimation.h"
#include "ui_anim/addons/OnEnableTextFadeAnimation.h"
#include "ui_anim/addons/OnEnableTextMoveAnimation.h"
#include "ui_anim/addons/TextAnimatorHolder.h"
#include "ui_anim/components/LoopCanvasGroupFadeAnimation.h"
#include "ui_anim/components/LoopFadeAnimation.h"
#include "ui_anim/components/LoopMoveAnimation.h"
#include "ui_anim/components/LoopPunchAnimation.h"
#include "ui_anim/components/LoopRotateAnimation.h"
#include "ui_anim/components/LoopScaleAnimation.h"
#include "ui_anim/components/LoopShakeAnimation.h"
#include "ui_anim/components/OnDisableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnDisableFadeAnimation.h"
#include "ui_anim/components/OnDisableMoveAnimation.h"
#include "ui_anim/components/OnDisablePunchAnimation.h"
#include "ui_anim/components/OnDisableRotateAnimation.h"
#include "ui_anim/components/OnDisableScaleAnimation.h"
#include "ui_anim/components/OnDisableShakeAnimation.h"
#include "ui_anim/components/OnEnableCanvasGroupFadeAnimation.h"
#include "ui_anim/components/OnEnableChangeSpriteAnimation.h"
#include "ui_anim/components/OnEnableFadeAnimation.h"
#include "ui_anim/components/OnEnableMoveAnimation.h"
#include "ui_anim/components/OnEnablePunchAnimation.h"
#include "ui_anim/components/OnEnableRotateAnimation.h"
#include "ui_anim/components/OnEnableScaleAnimation.h"
#include "ui_anim/components/OnEnableShakeAnimation.h"
#include "ui_anim/helpers/LoopAutoStarter.h"
#include "ui_anim/helpers/OnEnableAutoStarter.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

void UIAnimLibrary::Register() {
  // Stands before the guard, so the lower library is asked to register on each call, even when
  // this kit's own list is skipped.
  engine::notifications::NotificationsLibrary::Register();
  // A false answer ends the call here, which keeps the 33 registrations below from being repeated.
  // The key has to stay unique to this kit, or its list could be skipped because of another user
  // of the key.
  if (!engine::Libraries::FirstRegistration("ui_anim")) return;
  using engine::TypeRegistry;
  // The three helpers that SimpleAnimationExtensions looks up on an object, then the two starters.
  // An object without a show or hide helper gets a plain SetActive there.
  TypeRegistry::RegisterComponent<SimpleAnimationOnEnableHelper>();
  TypeRegistry::RegisterComponent<SimpleAnimationOnDisableHelper>();
  TypeRegistry::RegisterComponent<SimpleAnimationLoopHelper>();
  TypeRegistry::RegisterComponent<LoopAutoStarter>();
  TypeRegistry::RegisterComponent<OnEnableAutoStarter>();

  // Grouped by phase: show, hide, then loop. Seven effects appear in all three phases and the
  // sprite change in the show only, so 8 + 7 + 7 makes 22 lines.
  TypeRegistry::RegisterComponent<OnEnableCanvasGroupFadeAnimation>();
  TypeRegistry::RegisterComponent<OnEnableChangeSpriteAnimation>();
  TypeRegistry::RegisterComponent<OnEnableFadeAnimation>();
  TypeRegistry::RegisterComponent<OnEnableMoveAnimation>();
  TypeRegistry::RegisterComponent<OnEnablePunchAnimation>();
  TypeRegistry::RegisterComponent<OnEnableRotateAnimation>();
  TypeRegistry::RegisterComponent<OnEnableScaleAnimation>();
  TypeRegistry::RegisterComponent<OnEnableShakeAnimation>();
  TypeRegistry::RegisterComponent<OnDisableCanvasGroupFadeAnimation>();
  TypeRegistry::RegisterComponent<OnDisableFadeAnimation>();
  TypeRegistry::RegisterComponent<OnDisableMoveAnimation>();
  TypeRegistry::RegisterComponent<OnDisableRotateAnimation>();
  TypeRegistry::RegisterComponent<OnDisableScaleAnimation>();
  TypeRegistry::RegisterComponent<OnDisablePunchAnimation>();
  TypeRegistry::RegisterComponent<OnDisableShakeAnimation>();
  TypeRegistry::RegisterComponent<LoopCanvasGroupFadeAnimation>();
  TypeRegistry::RegisterComponent<LoopFadeAnimation>();
  TypeRegistry::RegisterComponent<LoopMoveAnimation>();
  TypeRegistry::RegisterComponent<LoopPunchAnimation>();
  TypeRegistry::RegisterComponent<LoopRotateAnimation>();
  TypeRegistry::RegisterComponent<LoopScaleAnimation>();
  TypeRegistry::RegisterComponent<LoopShakeAnimation>();

  // Text fade and text move are registered for show and hide but have no loop line; the gradient
  // sweep has a loop line alone.
  TypeRegistry::RegisterComponent<TextAnimatorHolder>();
  TypeRegistry::RegisterComponent<OnEnableTextFadeAnimation>();
  TypeRegistry::RegisterComponent<OnEnableTextMoveAnimation>();
  TypeRegistry::RegisterComponent<OnDisableTextFadeAnimation>();
  TypeRegistry::RegisterComponent<OnDisableTextMoveAnimation>();
  // LoopGradientPreset has no line of its own, being a field of this component that is reached
  // through Fields.
  TypeRegistry::RegisterComponent<LoopGradientAnimation>();
}

}  // namespace Features::SimpleAnimation

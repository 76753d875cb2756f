/*
 * Passes show and hide on to the canvas group's animations.
 */
#include "gameplay/input/UIJoystickInput.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* UIJoystickInput::RectTransform() const { return dynamic_cast<engine::RectTransform*>(transform()); }

void UIJoystickInput::Awake() {
  // A group assigned in the data wins; the search through the children is only a fallback.
  if (!content.Get()) content = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
}

void UIJoystickInput::Show() {
  if (content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(content.Get());
}

void UIJoystickInput::Hide(std::function<void()> callback) {
  if (content.Get()) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
  } else if (callback) {
    // With nothing to animate, the callback runs at once, so the provider still unregisters and
    // destroys the joystick.
    callback();
  }
}

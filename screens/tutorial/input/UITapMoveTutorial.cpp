/*
 * Shows and hides a still hint through its content group, with no tween of its own to stop.
 */
#include "screens/tutorial/input/UITapMoveTutorial.h"

#include "platform/engine/ui/RectTransform.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::TaskSystem {

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* UITapMoveTutorial::RectTransform() const { return engine::RectTransform::Of(transform()); }

void UITapMoveTutorial::Show() {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
}

void UITapMoveTutorial::Hide(std::function<void()> callback) {
  engine::CanvasGroup* c = content.Get();
  // The callback has to run here too, because the provider unregisters and destroys the hint in
  // it.
  if (c == nullptr) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
}

}  // namespace Core::TaskSystem

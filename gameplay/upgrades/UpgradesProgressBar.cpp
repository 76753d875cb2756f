/*
 * Drives one fill image through a single tween handle, fillTween. Redraw and SetFillImmediately
 * both kill the running tween before they write, so an old animation cannot overwrite a newer
 * value.
 */
#include "gameplay/upgrades/UpgradesProgressBar.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TweenUi.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;

engine::RectTransform* UpgradesProgressBar::RectTransform() const {
  return dynamic_cast<engine::RectTransform*>(transform());
}

void UpgradesProgressBar::Show() {
  // Show always empties the fill, so a caller that wants another starting value must set it after
  // Show.
  SetFillImmediately(0.0f);
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
}

void UpgradesProgressBar::Redraw(float normalizedValue, std::function<void()> callback) {
  // Killing the running fill drops its callback: only the newest fill calls back.
  fillTween.Kill();
  engine::Image* image = fillBar.Get();
  if (image == nullptr) {
    // With no image there is nothing to animate; the callback still runs, at once, so a caller
    // waiting for the fill goes on.
    if (callback) callback();
    return;
  }
  fillTween = tween::DOFillAmount(image, normalizedValue, fillDuration).SetEase(fillCurve);
  if (callback) fillTween.OnComplete(std::move(callback));
}

void UpgradesProgressBar::Hide(std::function<void()> callback) {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c, std::move(callback));
  else if (callback) callback();
}

void UpgradesProgressBar::SetFillImmediately(float normalizedValue) {
  fillTween.Kill();
  if (engine::Image* image = fillBar.Get()) image->SetFillAmount(normalizedValue);
}

float UpgradesProgressBar::FillAmount() const {
  engine::Image* image = fillBar.Get();
  return image != nullptr ? image->fillAmount() : 0.0f;
}

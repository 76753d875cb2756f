/*
 * Writes a health value into its label and animates the label's appearance, changes and
 * disappearance; Show and Hide run their callback at once when there is no content to animate.
 */
#include "combat/ui/UIHealthView.h"

#include "combat/ui/DamageText.h"
#include "ui_anim/SimpleAnimationExtensions.h"

using Features::SimpleAnimation::SimpleAnimationExtensions;

void UIHealthView::Show(float value, engine::Color color, std::function<void()> callback) {
  if (auto* t = healthText.Get()) {
    t->text = Core::Characters::Interactions::Damageable::UI::DamageText(value);
    t->color = color;
  }
  if (content.Get()) {
    SimpleAnimationExtensions::SetActiveWithAnimation(content.Get(), std::move(callback));
  } else if (callback) {
    callback();
  }
}

void UIHealthView::Redraw(float value, bool withAnimation) {
  if (auto* t = healthText.Get()) t->text = Core::Characters::Interactions::Damageable::UI::DamageText(value);
  if (!withAnimation) return;
  // The running punch is ended before the next one starts, so quick successive changes never leave
  // two tweens working on the same transform.
  shakeTween.Kill(true);
  shakeTween = redrawAnimation.CreateTween(transform(), nullptr);
}

void UIHealthView::Hide(std::function<void()> callback) {
  if (content.Get()) {
    SimpleAnimationExtensions::SetInactiveWithAnimation(content.Get(), std::move(callback));
  } else if (callback) {
    callback();
  }
}

/*
 * Draws one damage number and plays its single run: show with a random drift, hide, then call
 * back. The owner calls Redraw before Animate, and since views are pooled, both overwrite what the
 * previous run left behind.
 */
#include "combat/ui/UIDamageView.h"

#include "combat/ui/DamageText.h"
#include "core/extensions/RandomExtensions.h"
#include "platform/engine/Random.h"
#include "ui_anim/SimpleAnimationExtensions.h"

void UIDamageView::Redraw(float value, engine::Color color, const engine::Sprite* sprite) {
  if (auto* t = valueText.Get()) {
    t->color = color;
    t->text = Core::Characters::Interactions::Damageable::UI::DamageText(value);
  }
  if (auto* i = icon.Get()) {
    // Set both ways, because an earlier use of this view may have switched the icon off.
    i->gameObject()->SetActive(sprite != nullptr);
    if (sprite) i->sprite = *sprite;
  }
}

engine::Vector3 UIDamageView::RandomOffset() const {
  engine::Vector3 origin = originOffset.empty() ? engine::Vector3::zero : Extensions::GetRandom(originOffset);
  float x = 0, y = 0;
  engine::Random::InsideUnitCircle(x, y);
  float length = std::sqrt(x * x + y * y);
  // A point at the centre has no direction and would divide by zero; the drift is then the origin
  // alone.
  if (length > 0.00001f) {
    x /= length;
    y /= length;
  } else {
    x = y = 0;
  }
  float r = engine::Random::Range(minOffsetRadius, maxOffsetRadius);
  // The circle lies in the x-z plane: with a zero origin, direction (0.6, 0.8) and r = 5 the
  // offset is (3, 0, 4).
  return {origin.x + x * r, origin.y, origin.z + y * r};
}

void UIDamageView::Animate(std::function<void()> callback) {
  if (auto* c = content.Get()) {
    c->transform()->localPosition = engine::Vector3::zero;
    c->transform()->localScale = engine::Vector3::one;
  }
  // Set before the content is shown, so that this run has its own drift.
  if (auto* move = moveAnimation.Get()) move->Settings().offset = RandomOffset();
  using Features::SimpleAnimation::SimpleAnimationExtensions;
  engine::Ref<engine::CanvasGroup> shown = content;
  // The hide follows the end of the show; the callback (back to the pool) follows the hide. A view
  // without content has nothing to animate and goes back at once.
  if (!content.Get()) {
    if (callback) callback();
    return;
  }
  SimpleAnimationExtensions::SetActiveWithAnimation(content.Get(), [shown, callback] {
    // If the content is destroyed during the show, the callback still runs, so the owner can take
    // the view back.
    if (auto* c = shown.Get()) {
      SimpleAnimationExtensions::SetInactiveWithAnimation(c, callback);
    } else if (callback) {
      callback();
    }
  });
}

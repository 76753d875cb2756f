/*
 * Runs a toast's grow and shrink on one shared tween: starting either kills the one before, and
 * the end of the grow leads through the provider into Hide.
 */
#include "screens/warnings/WarningView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TransformTweens.h"

namespace Core::UI::Warnings {

engine::RectTransform* WarningView::RectTransform() const { return engine::RectTransform::Of(transform()); }

// Both completion lambdas capture this, so the tween must not outlive the view.
void WarningView::OnDestroy() { scaleTween.Kill(); }

void WarningView::Show(engine::Vector3 position) {
  engine::Transform* c = content.Get();
  if (c == nullptr) return;
  KillAnimation();
  // Must be read before the scale is zeroed below, or the toast would grow to nothing.
  if (!hasDefaultScale) {
    defaultScale = c->localScale;
    hasDefaultScale = true;
  }
  c->SetPosition(position);
  c->localScale = engine::Vector3::zero;
  c->gameObject()->SetActive(true);
  scaleTween = tween::DOScale(c, defaultScale, showTime).SetEase(showCurve).OnComplete([this] {
    HideThroughProvider();
  });
}

void WarningView::Hide(std::function<void()> callback) {
  engine::Transform* c = content.Get();
  if (c == nullptr) {
    // The callback still runs, so the provider can release a toast without content.
    if (callback) callback();
    return;
  }
  KillAnimation();
  // With the defaults a toast lasts 0.15 + 1.5 + 0.15 = 1.8 seconds, less than the provider's
  // default displayTimeout of 2.
  scaleTween = tween::DOScale(c, engine::Vector3::zero, hideTime)
                   .SetEase(hideCurve)
                   .SetDelay(displayTime)
                   .OnComplete([this, callback = std::move(callback)] {
                     if (engine::Transform* shrunk = content.Get()) shrunk->gameObject()->SetActive(false);
                     if (callback) callback();
                   });
}

}  // namespace Core::UI::Warnings

/*
 * Converts a row number into a content position and moves the scroll content there, at once or
 * with a tween. The animated path reads and writes the position through ContentY and SetY, which
 * tolerate an unset scroll rect or content.
 */
#include "screens/talents/TalentsAutoScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TweenKinds.h"

namespace Core::MainMenu::Talents {

// With the default fields row 0 gives -2200 - 1000 = -3200 and row 2 gives -2200 - 980 - 1000 =
// -4180. A positive sum becomes 0.
float TalentsAutoScroll::TargetY(int n) const {
  return std::clamp(startPosition + stepOffset * static_cast<float>(n) - offsetFromTop, -999999.0f, 0.0f);
}

float TalentsAutoScroll::ContentY() const {
  engine::ScrollRect* s = scrollRect.Get();
  engine::RectTransform* c = s != nullptr ? s->content.Get() : nullptr;
  return c != nullptr ? c->anchoredPosition().y : 0;
}

void TalentsAutoScroll::SetY(float y) {
  engine::ScrollRect* s = scrollRect.Get();
  if (engine::RectTransform* c = s != nullptr ? s->content.Get() : nullptr) c->SetAnchoredPosition({c->anchoredPosition().x, y});
}

void TalentsAutoScroll::Scroll(int index, std::function<void()> callback) { AnimatedScroll(TargetY(index), std::move(callback)); }

void TalentsAutoScroll::ScrollImmediately(int index) { SetY(TargetY(index)); }

void TalentsAutoScroll::AnimatedScroll(float targetY, std::function<void()> callback) {
  // Killed first, or two tweens would write the same y.
  scrollTween.Kill();
  const float distance = std::fabs(targetY - ContentY());
  // Going from -3200 to -4180 at speed 5000 takes 980 / 5000 = 0.196 s. A speed of zero or less
  // gives duration 0 instead of a division by zero.
  const float duration = scrollSpeed > 0 ? distance / scrollSpeed : 0;
  auto move = tween::To([this] { return ContentY(); }, [this](float y) { SetY(y); }, targetY, duration);
  move.SetTarget(this);
  scrollCurve.ApplyTo(move);
  if (callback) move.OnComplete(std::move(callback));
  scrollTween = move;
}

void TalentsAutoScroll::ResetScrollPosition() { SetY(0); }

float TalentsAutoScroll::GetMaxScrollPosition() const {
  engine::ScrollRect* s = scrollRect.Get();
  engine::RectTransform* viewport = s != nullptr ? s->viewport.Get() : nullptr;
  // Without a viewport the scroll rect's own rect is measured; a height of 1600 returns -1600.
  if (viewport == nullptr && s != nullptr) viewport = s->gameObject()->GetComponent<engine::RectTransform>();
  return viewport != nullptr ? -viewport->rect().height : 0;
}

void TalentsAutoScroll::OnDisable() { scrollTween.Kill(); }

}  // namespace Core::MainMenu::Talents

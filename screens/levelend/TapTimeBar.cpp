/*
 * Sweeps an arrow back and forth over segments and turns its position into a multiplier. While the
 * tween runs, each update goes through CheckMultiplier, which reacts only when the value changes.
 * GetMultiplier also records the segment index, and SelectMultiplier relies on that index, so the
 * arrow should be read and stopped before the choice is highlighted.
 */
#include "screens/levelend/TapTimeBar.h"

#include <cmath>

#include "core/audio/AudioService.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "ui_anim/SimpleAnimationExtensions.h"

namespace Core::UI::Level {

using Features::SimpleAnimation::SimpleAnimationExtensions;

template <class T>
void TapTimeBar::Ease(T& tween, const engine::AnimationCurve& curve) {
  // A curve without keys reads 0 everywhere and would hold the value at its start.
  if (curve.length() > 0) tween.SetEase(curve);
  else tween.SetEase(tween::Ease::Linear);
}

void TapTimeBar::Show() {
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetActiveWithAnimation(c);
  // Resetting to 1 first means that a start on a segment worth 2 counts as a change and is
  // announced.
  ResetMultiplier();
  Move();
}

void TapTimeBar::Hide() {
  moveTween.Kill();
  if (engine::CanvasGroup* c = content.Get()) SimpleAnimationExtensions::SetInactiveWithAnimation(c);
}

void TapTimeBar::Move() {
  engine::RectTransform* a = arrow.Get();
  if (a == nullptr) return;
  a->localPosition = startPosition;
  // The old tween must go, or two tweens would drive the same arrow after a restart.
  moveTween.Kill();
  // Loop count -1 repeats without end, and Yoyo reverses direction on each pass.
  moveTween = tween::DOLocalMove(a, targetPosition, moveDuration).SetLoops(-1, tween::LoopType::Yoyo);
  Ease(moveTween, moveCurve);
  // The tween belongs to the arrow's transform and dies with it, so `this` outlives it.
  moveTween.OnUpdate([this] { CheckMultiplier(); });
}

void TapTimeBar::Stop() { moveTween.Kill(); }

void TapTimeBar::ResetMultiplier() {
  multiplier = 1;
  lastMultiplier = 1;
}

// Reading has side effects: it updates position, barFragmentIndex and multiplier. Outside all
// segments the previous values stay.
float TapTimeBar::GetMultiplier() {
  engine::RectTransform* a = arrow.Get();
  if (a == nullptr) return multiplier;
  // Rounding closes the gaps between whole-number limits: with segments 0 to 99 and 100 to 199,
  // 99.6 becomes 100 and lands in the second.
  position = std::nearbyint(a->localPosition.x);
  for (size_t i = 0; i < barSegments.size(); ++i) {
    const BarSegment& s = barSegments[i];
    // Both limits are inclusive and the loop runs on, so on a shared edge the later segment wins.
    if (s.limits.x <= position && position <= s.limits.y) {
      barFragmentIndex = static_cast<int>(i);
      multiplier = s.multiplier;
    }
  }
  return multiplier;
}

void TapTimeBar::CheckMultiplier() {
  // GetMultiplier refreshes multiplier here, so the lines below use the new value. Moving between
  // neighbours of equal worth triggers nothing.
  if (std::fabs(lastMultiplier - GetMultiplier()) < 0.01f) return;
  lastMultiplier = multiplier;
  OnMultiplierChanged(multiplier);
  if (engine::Text* text = TextOf(barFragmentIndex)) {
    engine::Transform* t = text->transform();
    // A pulse still running on the same text gives way to the new one.
    tween::Kill(t);
    auto pulse = tween::DOScale(t, textScaleAmount, textScaleTime);
    Ease(pulse, textScaleCurve);
    pulse.OnComplete([t] { t->localScale = engine::Vector3::one; });
  }
  haptics::Haptics::LightTap();
  ::Infrastructure::Services::AudioService::Play(switchAudio, nullptr);
}

// The reverse of the pulse: the text jumps to the enlarged scale and settles back to 1, keeping
// the selected colour.
void TapTimeBar::SelectMultiplier() {
  engine::Text* text = TextOf(barFragmentIndex);
  if (text == nullptr) return;
  engine::Transform* t = text->transform();
  tween::Kill(t);
  t->localScale = engine::Vector3::one * textScaleAmount;
  auto settle = tween::DOScale(t, 1.0f, textScaleTime);
  Ease(settle, textScaleCurve);
  text->color = selectedTextColor;
}

// Texts are matched to segments by index; an index outside the list gives null, and callers then
// skip the effect.
engine::Text* TapTimeBar::TextOf(int index) const {
  if (index < 0 || index >= static_cast<int>(texts.size())) return nullptr;
  return texts[static_cast<size_t>(index)].Get();
}

}  // namespace Core::UI::Level

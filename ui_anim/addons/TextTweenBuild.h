#pragma once
// The per-character sequence the text presets share. With T the animation time, P the percent
// of it each character spends moving and N the character count:
//  - a first step, run when the sequence's start delay has passed, applies the start values when
//    setStartValues is OnDelayEnd (the animator held weakly: a disposed one is left alone);
//  - character i's tween lasts T x (P / 100) / N and starts at T x ((100 - P) / 100) / N x k,
//    k = i, or N - 1 - i with reverseCharOrder (the last character first);
//  - T is read twice (a range gives two draws: one for the lengths, one for the steps), N is
//    read twice too and the loop follows the current count;
//  - the sequence's own ease is Linear, its delay `delayTime`; it calls back on completion and is
//    returned paused. An empty text holds only the first step: it completes right after its delay.
#include <memory>

#include "platform/tween/TextAnimator.h"
#include "platform/tween/Tween.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/presets/SetStartValuesType.h"

namespace Features::SimpleAnimation::detail {

template <class Preset, class CharTween>
tween::Tween BuildTextTween(Preset& preset, const std::shared_ptr<tween::TextAnimator>& animator,
                            Action onAnimationEndCallback, CharTween charTween) {
  if (!animator) return {};
  const float t1 = preset.animationTime;
  const float percent = preset.animationTimeMovePercent;
  const int n1 = animator->characterCount();
  const float t2 = preset.animationTime;
  const int n2 = animator->characterCount();

  auto sequence = tween::Sequence::Create();
  sequence.SetTarget(animator->text());
  const Preset settings = preset;
  sequence.AppendCallback([settings, weak = std::weak_ptr<tween::TextAnimator>(animator)] {
    if (settings.setStartValues != SetStartValuesType::OnDelayEnd) return;
    if (std::shared_ptr<tween::TextAnimator> a = weak.lock(); a && !a->IsDisposed()) settings.SetStartValues(*a);
  });
  // A count that was 0 when read gives no time rather than a division by zero.
  const float length = n1 > 0 ? t1 * (percent / 100.0f) / static_cast<float>(n1) : 0.0f;
  const float step = n2 > 0 ? t2 * ((100.0f - percent) / 100.0f) / static_cast<float>(n2) : 0.0f;
  for (int i = 0; i < animator->characterCount(); ++i) {
    tween::Tween character = charTween(*animator, i, length);
    preset.animationCurve.ApplyTo(character);
    const int k = preset.reverseCharOrder ? animator->characterCount() - 1 - i : i;
    if (character.IsActive()) sequence.Insert(step * static_cast<float>(k), character);
  }
  sequence.SetDelay(preset.delayTime);
  sequence.SetEase(tween::Ease::Linear);
  if (onAnimationEndCallback) sequence.OnComplete(std::move(onAnimationEndCallback));
  sequence.Pause();
  return sequence;
}

}  // namespace Features::SimpleAnimation::detail

#include "ui_anim/addons/TextFadePreset.h"

#include "ui_anim/SimpleAnimationExtensions.h"
#include "ui_anim/addons/TextTweenBuild.h"

namespace Features::SimpleAnimation {

tween::Tween TextFadePreset::CreateTween(const std::shared_ptr<tween::TextAnimator>& animator,
                                         Action onAnimationEndCallback) {
  const float target = targetAlpha;
  return detail::BuildTextTween(*this, animator, std::move(onAnimationEndCallback),
                                [target](tween::TextAnimator& a, int i, float length) -> tween::Tween {
                                  return a.DOFadeChar(i, target, length);
                                });
}

void TextFadePreset::SetStartValues(tween::TextAnimator& animator) const {
  for (int i = 0; i < animator.characterCount(); ++i) {
    const engine::Color color = animator.GetCharColor(i).ToColor();
    animator.SetCharColor(i, tween::Color32::From(SimpleAnimationExtensions::WithAlpha(color, startAlpha)));
  }
}

}  // namespace Features::SimpleAnimation

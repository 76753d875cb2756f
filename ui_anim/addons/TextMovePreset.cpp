#include "ui_anim/addons/TextMovePreset.h"

#include "ui_anim/addons/TextTweenBuild.h"

namespace Features::SimpleAnimation {

engine::Vector3 TextMovePreset::GetTargetOffset() const {
  return animateType == AnimateType::ToValue ? offset : engine::Vector3::zero;
}

tween::Tween TextMovePreset::CreateTween(const std::shared_ptr<tween::TextAnimator>& animator,
                                         Action onAnimationEndCallback) {
  const engine::Vector3 target = GetTargetOffset();
  return detail::BuildTextTween(*this, animator, std::move(onAnimationEndCallback),
                                [target](tween::TextAnimator& a, int i, float length) -> tween::Tween {
                                  return a.DOOffsetChar(i, target, length);
                                });
}

void TextMovePreset::SetStartValues(tween::TextAnimator& animator) const {
  const engine::Vector3 start = animateType == AnimateType::FromValue ? offset : engine::Vector3::zero;
  for (int i = 0; i < animator.characterCount(); ++i) animator.SetCharOffset(i, start);
}

}  // namespace Features::SimpleAnimation

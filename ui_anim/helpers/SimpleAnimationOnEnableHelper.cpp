#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

#include "platform/engine/GameObject.h"
#include "ui_anim/SimpleAnimationExtensions.h"
#include "ui_anim/helpers/SimpleAnimationBase.inl"
#include "ui_anim/helpers/SimpleAnimationProcessableHelper.inl"

namespace Features::SimpleAnimation {

template class SimpleAnimationBase<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;
template class SimpleAnimationHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;
template class SimpleAnimationProcessableHelper<OnEnableAnimationBase, SimpleAnimationOnEnableHelper>;

SimpleAnimationOnEnableHelper::~SimpleAnimationOnEnableHelper() { SimpleAnimationExtensions::Forget(this); }

void SimpleAnimationOnEnableHelper::PlayAnimation(Action onAnimationEndCallback) {
  // Activation runs the hooks below this object, which may show this object again (an
  // OnEnableAutoStarter) or destroy it; the newest run is the one that reports.
  const engine::Ref<SimpleAnimationOnEnableHelper> self(this);
  if (engine::GameObject* go = gameObject()) go->SetActive(true);
  if (!self) return;
  ProcessAction(std::move(onAnimationEndCallback));
}

void SimpleAnimationOnEnableHelper::OnDestroy() {
  SimpleAnimationExtensions::Forget(this);
  SimpleAnimationProcessableHelper::OnDestroy();
}

}  // namespace Features::SimpleAnimation

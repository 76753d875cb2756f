#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"

#include "platform/engine/GameObject.h"
#include "ui_anim/SimpleAnimationExtensions.h"
#include "ui_anim/helpers/SimpleAnimationBase.inl"
#include "ui_anim/helpers/SimpleAnimationProcessableHelper.inl"

namespace Features::SimpleAnimation {

template class SimpleAnimationBase<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;
template class SimpleAnimationHelper<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;
template class SimpleAnimationProcessableHelper<OnDisableAnimationBase, SimpleAnimationOnDisableHelper>;

SimpleAnimationOnDisableHelper::~SimpleAnimationOnDisableHelper() { SimpleAnimationExtensions::Forget(this); }

void SimpleAnimationOnDisableHelper::PlayAnimation(Action onAnimationEndCallback) {
  const engine::Ref<SimpleAnimationOnDisableHelper> self(this);
  // OnProcessEnd: the object goes inactive (its root helpers' disable hooks run), then the
  // caller hears of it. A run whose helper is destroyed never gets here.
  ProcessAction([self, callback = std::move(onAnimationEndCallback)] {
    if (SimpleAnimationOnDisableHelper* helper = self.Get())
      if (engine::GameObject* go = helper->gameObject()) go->SetActive(false);
    if (callback) callback();
  });
}

void SimpleAnimationOnDisableHelper::OnDestroy() {
  SimpleAnimationExtensions::Forget(this);
  SimpleAnimationProcessableHelper::OnDestroy();
}

}  // namespace Features::SimpleAnimation

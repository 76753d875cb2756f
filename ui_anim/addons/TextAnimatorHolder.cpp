#include "ui_anim/addons/TextAnimatorHolder.h"

#include "platform/engine/GameObject.h"

namespace Features::SimpleAnimation {

engine::Text* TextAnimatorHolder::WorkText() {
  if (!workText.Get()) workText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
  return workText.Get();
}

std::shared_ptr<tween::TextAnimator> TextAnimatorHolder::SharedAnimator() {
  engine::Text* text = WorkText();
  if (!textAnimator && text && text->isActiveAndEnabled())
    textAnimator = std::make_shared<tween::TextAnimator>(text);
  return textAnimator;
}

void TextAnimatorHolder::DisposeAnimator() {
  if (textAnimator) textAnimator->Dispose();
  textAnimator = nullptr;
}

void TextAnimatorHolder::OnDisable() { DisposeAnimator(); }

void TextAnimatorHolder::OnDestroy() { DisposeAnimator(); }

}  // namespace Features::SimpleAnimation

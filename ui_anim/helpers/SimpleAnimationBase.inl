#pragma once
// Member definitions of SimpleAnimationBase, instantiated once per family in the family
// helper's source file.
#include "platform/engine/GameObject.h"
#include "ui_anim/helpers/SimpleAnimationBase.h"

namespace Features::SimpleAnimation {

template <class A, class H>
void SimpleAnimationBase<A, H>::Awake() {
  H* helper = gameObject() ? gameObject()->template GetComponent<H>() : nullptr;
  myHelper = engine::Ref<H>(helper);
  if (helper) helper->RegisterOwnedAnimatable(static_cast<A*>(this));
}

template <class A, class H>
void SimpleAnimationBase<A, H>::OnDestroy() {
  if (H* helper = myHelper.Get()) helper->UnregisterOwnedAnimatable(static_cast<A*>(this));
}

}  // namespace Features::SimpleAnimation

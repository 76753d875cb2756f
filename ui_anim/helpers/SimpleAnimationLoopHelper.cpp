/*
 * Starts loops by walking child helpers before own animations, recursing through each child's
 * PlayAnimation, so the deepest loops start first.
 */
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"

#include "ui_anim/SimpleAnimationExtensions.h"
#include "ui_anim/helpers/SimpleAnimationBase.inl"
#include "ui_anim/helpers/SimpleAnimationHelper.inl"

namespace Features::SimpleAnimation {

// The headers only declare the template members, so this instantiation emits their bodies from the
// .inl files.
template class SimpleAnimationBase<LoopAnimationBase, SimpleAnimationLoopHelper>;
template class SimpleAnimationHelper<LoopAnimationBase, SimpleAnimationLoopHelper>;

SimpleAnimationLoopHelper::~SimpleAnimationLoopHelper() { SimpleAnimationExtensions::Forget(this); }

void SimpleAnimationLoopHelper::PlayAnimation(Action onAnimationEndCallback) {
  // Snapshots: a loop's start may register, unregister or destroy entries.
  const auto children = childHelpers;
  // Entries are weak references, so one destroyed during the walk reads as null and is skipped.
  const auto own = myAnimations;
  for (const auto& e : children)
    if (SimpleAnimationLoopHelper* h = e.ref.Get()) h->PlayAnimation(onAnimationEndCallback);
  for (const auto& e : own)
    if (LoopAnimationBase* a = e.ref.Get()) a->PlayAnimation(onAnimationEndCallback);
}

void SimpleAnimationLoopHelper::OnDestroy() {
  // The destructor makes the same call, so forgetting does not depend on this hook.
  SimpleAnimationExtensions::Forget(this);
  SimpleAnimationHelper::OnDestroy();
}

}  // namespace Features::SimpleAnimation

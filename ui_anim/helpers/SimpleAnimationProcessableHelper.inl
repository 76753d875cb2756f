#pragma once
// Member definitions of SimpleAnimationProcessableHelper, instantiated for the show and hide
// families in their helpers' source files.
#include <algorithm>

#include "ui_anim/helpers/SimpleAnimationHelper.inl"
#include "ui_anim/helpers/SimpleAnimationProcessableHelper.h"

namespace Features::SimpleAnimation {

template <class A, class H>
void SimpleAnimationProcessableHelper<A, H>::ProcessAction(Action onCompleteAction) {
  auto run = std::make_shared<Run>();
  run->localGeneration = processGeneration;
  run->onCompleteAction = std::move(onCompleteAction);
  processGeneration = processGeneration + 1;
  currentRun = run;

  // The items are started from a snapshot: starting one may run game code (a child helper with
  // nothing to play completes at once, and its callbacks may show, hide or destroy anything).
  // `self` tells whether this helper still exists after each start; nothing of it is touched
  // once it is gone.
  const engine::Ref<H> self(static_cast<H*>(this));
  std::vector<engine::Ref<A>> own;
  for (const auto& e : this->myAnimations) own.push_back(e.ref);
  std::vector<engine::Ref<H>> children;
  for (const auto& e : this->childHelpers) children.push_back(e.ref);

  auto start = [&](IAnimatable* item, uint64_t id) {
    // An item registered twice is started once: playing it again would replace the tween
    // whose end the first start waits for.
    if (std::find(run->items.begin(), run->items.end(), id) != run->items.end()) return;
    const size_t index = run->items.size();
    run->items.push_back(id);
    run->reported.push_back(false);
    ++run->needCallbacks;
    item->PlayAnimation([self, run, index] { OnIAnimatableProcessed(self, run, index); });
  };
  auto stillStarting = [&] { return self.Get() != nullptr && IsCurrent(*run); };

  for (const engine::Ref<A>& ref : own) {
    if (!stillStarting()) break;
    if (A* a = ref.Get()) start(a, a->GetInstanceID());
  }
  for (const engine::Ref<H>& ref : children) {
    if (!stillStarting()) break;
    if (H* h = ref.Get()) start(h, h->GetInstanceID());
  }

  run->starting = false;
  if (!stillStarting() || run->completed) return;
  if (run->receivedCallbacks >= run->needCallbacks) Complete(run);
}

template <class A, class H>
void SimpleAnimationProcessableHelper<A, H>::OnIAnimatableProcessed(const engine::Ref<H>& helper,
                                                                      const std::shared_ptr<Run>& run,
                                                                      size_t item) {
  H* h = helper.Get();
  if (!h || !h->IsCurrent(*run)) return;  // the helper is gone, or a newer run has started
  if (run->completed || item >= run->reported.size() || run->reported[item]) return;
  run->reported[item] = true;
  ++run->receivedCallbacks;
  if (run->starting) return;  // completes, if everything has reported, after its start loop
  if (run->receivedCallbacks < run->needCallbacks) return;
  Complete(run);
}

template <class A, class H>
void SimpleAnimationProcessableHelper<A, H>::Complete(const std::shared_ptr<Run>& run) {
  run->completed = true;
  Action action = std::move(run->onCompleteAction);
  run->onCompleteAction = nullptr;
  if (action) action();
}

template <class A, class H>
void SimpleAnimationProcessableHelper<A, H>::OnEntryRemoved(uint64_t id) {
  std::shared_ptr<Run> run = currentRun;
  if (!run || run->completed || !IsCurrent(*run) || this->HasEntry(id)) return;
  for (size_t i = 0; i < run->items.size(); ++i) {
    if (run->items[i] == id && !run->reported[i]) {
      OnIAnimatableProcessed(engine::Ref<H>(static_cast<H*>(this)), run, i);
      return;
    }
  }
}

}  // namespace Features::SimpleAnimation

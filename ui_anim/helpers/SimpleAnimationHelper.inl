#pragma once
// Member definitions of SimpleAnimationHelper, instantiated once per family in the family
// helper's source file.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui_anim/helpers/SimpleAnimationHelper.h"

namespace Features::SimpleAnimation {

namespace detail {
template <class T, class List>
void RemoveFirst(List& list, uint64_t id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const T& e) { return e.id == id; });
  if (it != list.end()) list.erase(it);
}
}  // namespace detail

template <class A, class H>
void SimpleAnimationHelper<A, H>::RegisterOwnedAnimatable(A* animation) {
  if (!animation) return;
  myAnimations.push_back({animation->GetInstanceID(), engine::Ref<A>(animation)});
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::UnregisterOwnedAnimatable(A* animation) {
  if (!animation) return;
  const uint64_t id = animation->GetInstanceID();
  detail::RemoveFirst<Entry<A>>(myAnimations, id);
  OnEntryRemoved(id);
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::RegisterChildHelper(H* helper) {
  if (!helper) return;
  childHelpers.push_back({helper->GetInstanceID(), engine::Ref<H>(helper)});
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::UnregisterChildHelper(H* helper) {
  if (!helper) return;
  const uint64_t id = helper->GetInstanceID();
  detail::RemoveFirst<Entry<H>>(childHelpers, id);
  OnEntryRemoved(id);
}

template <class A, class H>
bool SimpleAnimationHelper<A, H>::HasEntry(uint64_t id) const {
  for (const auto& e : myAnimations)
    if (e.id == id) return true;
  for (const auto& e : childHelpers)
    if (e.id == id) return true;
  return false;
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::SelfRegister() {
  if (!isRegisterInParent || !gameObject()) return;
  // Ancestors from the parent up, the root included; never this object itself.
  for (engine::GameObject* g = gameObject()->parent(); g != nullptr; g = g->parent()) {
    if (H* found = g->template GetComponent<H>()) {
      parentHelper = engine::Ref<H>(found);
      found->RegisterChildHelper(static_cast<H*>(this));
      return;
    }
  }
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::Awake() {
  SelfRegister();
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::OnDisable() {
  if (!parentHelper.Get()) OnDisabled();
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::OnDestroy() {
  if (H* parent = parentHelper.Get()) parent->UnregisterChildHelper(static_cast<H*>(this));
}

template <class A, class H>
std::vector<A*> SimpleAnimationHelper<A, H>::MyAnimations() const {
  std::vector<A*> out;
  for (const auto& e : myAnimations)
    if (A* a = e.ref.Get()) out.push_back(a);
  return out;
}

template <class A, class H>
std::vector<H*> SimpleAnimationHelper<A, H>::ChildHelpers() const {
  std::vector<H*> out;
  for (const auto& e : childHelpers)
    if (H* h = e.ref.Get()) out.push_back(h);
  return out;
}

namespace snapshot_detail {
/// A copy of an entry list for one walk, in a list kept from walk to walk (one per nesting depth:
/// a walk's calls walk the helpers below), so a walk allocates only when a list outgrows its
/// room. The lists live in a deque, whose elements stay in place as it grows.
template <class E>
class Snapshot {
 public:
  explicit Snapshot(const std::vector<E>& from) : list(Borrow()) { list.assign(from.begin(), from.end()); }
  ~Snapshot() {
    list.clear();
    --depth;
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  const std::vector<E>& operator*() const { return list; }

 private:
  static std::vector<E>& Borrow() {
    if (depth == pool.size()) pool.emplace_back();
    return pool[depth++];
  }
  static inline std::deque<std::vector<E>> pool;
  static inline std::size_t depth = 0;
  std::vector<E>& list;
};
}  // namespace snapshot_detail

// The walks work on snapshots: an entry's call may register, unregister or destroy entries.
template <class A, class H>
void SimpleAnimationHelper<A, H>::StopAnimation() {
  const snapshot_detail::Snapshot<Entry<H>> children(childHelpers);
  const snapshot_detail::Snapshot<Entry<A>> own(myAnimations);
  for (const auto& e : *children)
    if (H* h = e.ref.Get()) h->StopAnimation();
  for (const auto& e : *own)
    if (A* a = e.ref.Get()) a->StopAnimation();
}

template <class A, class H>
void SimpleAnimationHelper<A, H>::OnDisabled() {
  const snapshot_detail::Snapshot<Entry<H>> children(childHelpers);
  const snapshot_detail::Snapshot<Entry<A>> own(myAnimations);
  for (const auto& e : *children)
    if (H* h = e.ref.Get()) h->OnDisabled();
  for (const auto& e : *own)
    if (A* a = e.ref.Get()) a->OnDisabled();
}

}  // namespace Features::SimpleAnimation

#pragma once
// Base of every helper of the animation kit. The helpers of one family link themselves into a
// tree that follows the object hierarchy: at creation a helper takes as its parent the nearest
// helper of its family on an ancestor object (up to and including the hierarchy's root; a helper
// of another family in between does not count) and registers with it as a child. The tree is
// built once: moving an object later does not relink it, and a helper created before its
// ancestor's helper exists stays a root.
//
// Stopping and disabling walk the whole subtree, child helpers first and the own animations
// second, skipping destroyed entries. When its object stops being active, only a root helper (no
// parent, or a destroyed one) runs OnDisabled: deactivating a root's object deactivates
// everything below it, so the tree is walked exactly once, from its root.
//
// Entries are non-owning references known by their objects' instance ids (never reused); a
// destroyed entry reads as none and is removed by its own destruction hook.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui_anim/helpers/IAnimatable.h"

namespace Features::SimpleAnimation {

class SimpleAnimationExtensions;

template <class T_AnimationType, class T_HelperType>
class SimpleAnimationHelper : public engine::Behaviour, public IAnimatable {
 public:
  /// Whether the helper looks for a parent helper when it is created.
  bool isRegisterInParent = true;

  template <class V>
  void Fields(V& v) {
    v("isRegisterInParent", isRegisterInParent);
  }

  /// Appends to the animations played by this helper (a second registration adds it twice).
  void RegisterOwnedAnimatable(T_AnimationType* animation);
  /// Removes the first entry of that animation, if any.
  void UnregisterOwnedAnimatable(T_AnimationType* animation);
  void RegisterChildHelper(T_HelperType* helper);
  void UnregisterChildHelper(T_HelperType* helper);
  /// Finds the parent helper and registers with it (unless isRegisterInParent is false).
  void SelfRegister();

  void PlayAnimation(Action onAnimationEndCallback) override = 0;
  /// Stops the whole subtree below this helper.
  void StopAnimation() override;
  /// Forwards the deactivation to the whole subtree below this helper.
  void OnDisabled() override;

  /// The live registered animations and child helpers, in registration order, and the parent.
  std::vector<T_AnimationType*> MyAnimations() const;
  std::vector<T_HelperType*> ChildHelpers() const;
  T_HelperType* ParentHelper() const { return parentHelper.Get(); }

 protected:
  template <class T>
  struct Entry {
    uint64_t id = 0;
    engine::Ref<T> ref;
  };

  /// Creation hook: SelfRegister.
  void Awake() override;
  /// Disable hook: a root helper runs OnDisabled on its subtree.
  void OnDisable() override;
  /// Destruction hook: unregisters from the parent helper.
  void OnDestroy() override;
  /// An entry with that instance id has just been unregistered (it was destroyed): a counting
  /// helper takes its pending end report as arrived.
  virtual void OnEntryRemoved(uint64_t id) { (void)id; }
  /// True while an entry with that instance id is registered.
  bool HasEntry(uint64_t id) const;

  // Runtime state: never listed, never copied. Made at construction, so a component may register
  // before the helper's own creation hook has run.
  std::vector<Entry<T_AnimationType>> myAnimations{};
  std::vector<Entry<T_HelperType>> childHelpers{};
  engine::Ref<T_HelperType> parentHelper{};
  /// The object this helper is cached for by SimpleAnimationExtensions (0: not cached); the
  /// helper drops its cache entry when it is destroyed.
  uint64_t cachedForObject{};

  friend class SimpleAnimationExtensions;
};

}  // namespace Features::SimpleAnimation

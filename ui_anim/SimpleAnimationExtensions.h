#pragma once
// Showing and hiding with animation: the one way screens, panels, pop-ups and widgets switch
// their elements on and off.
//
//   SimpleAnimationExtensions::SetActiveWithAnimation(content, [] { /* the show has ended */ });
//   SimpleAnimationExtensions::SetInactiveWithAnimation(content, [] { /* hidden and inactive */ });
//
// Each takes an object or a component (meaning its object). A show stops the object's running
// hide and loop animations, plays its show helper (which activates the object first) and calls
// back once every show animation of the helper's tree has ended; then a loop helper already
// known for the object is restarted. A hide stops a known loop and the running show, plays the
// hide helper and calls back after every hide animation has ended and the object has been
// deactivated. An object without the needed helper, or whose helper tree has nothing to play, is
// simply activated or deactivated and called back before the call returns.
//
// What a caller may rely on:
//  - the callback runs exactly once, after the show or hide has fully ended (or at once, as
//    above); an element destroyed during the run does not hold it up;
//  - a show or hide interrupted by the opposite call never calls back, and an interrupted hide
//    never deactivates the object (a screen released in its hide callback stays when a show
//    interrupts the hide);
//  - showing again while a show runs starts a newer run: only the newest one calls back;
//  - loops start by a show (and by a LoopAutoStarter) and stop by a show (restarted after it) or
//    a hide; an object's loop helper becomes known to these calls the first time a show of the
//    object finds a show helper;
//  - the component forms do nothing at all, and never call back, for a missing or destroyed
//    component or object; the object forms log an error for a missing or destroyed object and do
//    nothing else.
//
// The helpers found on an object are cached by the object's instance id (ids are never reused);
// a cache entry is dropped when its helper is destroyed. A lookup that finds nothing caches
// nothing, so a helper added later is found by the next call. Callbacks run on the main thread,
// inside the call or from the tweening library's update.
#include <cstddef>
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "ui_anim/helpers/IAnimatable.h"
#include "ui_anim/helpers/SimpleAnimationLoopHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"
#include "ui_anim/helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation {

class SimpleAnimationExtensions {
 public:
  static void SetActiveWithAnimation(engine::GameObject* gameObject, Action onAnimationEndCallback = {});
  static void SetActiveWithAnimation(engine::Component* component, Action onAnimationEndCallback = {});
  static void SetInactiveWithAnimation(engine::Component* component, Action onAnimationEndCallback = {});
  static void SetInactiveWithAnimation(engine::GameObject* gameObject, Action onAnimationEndCallback = {});

  /// `color` with its alpha replaced.
  static engine::Color WithAlpha(engine::Color color, float alpha);
  /// A random float between vector.x and vector.y (the engine's range: both ends included).
  static float GetRandom(engine::Vector2 vector);

  /// Helpers cached, over the three kinds (for tools and tests).
  static size_t CachedHelperCount();

  // Called by the helpers when they are destroyed: their cache entries go.
  static void Forget(SimpleAnimationOnEnableHelper* helper);
  static void Forget(SimpleAnimationOnDisableHelper* helper);
  static void Forget(SimpleAnimationLoopHelper* helper);

 private:
  /// Caches the object's helper unless a live one is cached already.
  template <class H>
  static void Store(engine::GameObject* go, H* helper);
  /// Drops the helper's cache entry, if it has one.
  template <class H>
  static void Drop(H* helper);
};

}  // namespace Features::SimpleAnimation

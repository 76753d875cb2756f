/*
 * Switches objects on and off through their show, hide and loop helpers, with a plain SetActive
 * where the needed helper is not there. Each call looks for a helper in a map first and on the
 * object second, stops the opposing helpers, then hands the callback to the helper that plays. The
 * three maps are shared by the whole program and have no lock. Helpers leave them through Forget,
 * which finds the entry by the object id that Store wrote into the helper.
 */
#include "ui_anim/SimpleAnimationExtensions.h"

#include <string>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace Features::SimpleAnimation {

namespace {

template <class H>
using HelperMap = std::unordered_map<uint64_t, engine::Ref<H>>;

// The caches, by object instance id. Never destroyed: helpers torn down late still drop their
// entries.
HelperMap<SimpleAnimationOnEnableHelper>& cashedOnEnableHelpers() {
  static auto& map = *new HelperMap<SimpleAnimationOnEnableHelper>;
  return map;
}
HelperMap<SimpleAnimationOnDisableHelper>& cashedOnDisableHelpers() {
  static auto& map = *new HelperMap<SimpleAnimationOnDisableHelper>;
  return map;
}
HelperMap<SimpleAnimationLoopHelper>& cashedLoopHelpers() {
  static auto& map = *new HelperMap<SimpleAnimationLoopHelper>;
  return map;
}

// Declared without a general body, so a helper kind that lacks its own map and specialization
// fails to link instead of sharing a map.
template <class H>
HelperMap<H>& MapOf();
template <>
HelperMap<SimpleAnimationOnEnableHelper>& MapOf() {
  return cashedOnEnableHelpers();
}
template <>
HelperMap<SimpleAnimationOnDisableHelper>& MapOf() {
  return cashedOnDisableHelpers();
}
template <>
HelperMap<SimpleAnimationLoopHelper>& MapOf() {
  return cashedLoopHelpers();
}

/// The cached helper of the object, if any (the map only).
template <class H>
H* Cached(uint64_t object) {
  auto& map = MapOf<H>();
  auto it = map.find(object);
  return it == map.end() ? nullptr : it->second.Get();
}

/// The cached helper, else the object's own component of that kind.
template <class H>
H* Lookup(engine::GameObject* go) {
  // The map wins over the component search. A helper found by the search is not stored here;
  // callers do that with Store.
  if (H* h = Cached<H>(go->GetInstanceID())) return h;
  return go->GetComponent<H>();
}

bool Usable(engine::GameObject* go, const char* operation) {
  if (engine::Alive(go)) return true;
  engine::Debug::LogError(std::string(operation) + ": the object is missing or destroyed; nothing is done.");
  return false;
}

}  // namespace

template <class H>
void SimpleAnimationExtensions::Store(engine::GameObject* go, H* helper) {
  auto& map = MapOf<H>();
  const uint64_t key = go->GetInstanceID();
  auto it = map.find(key);
  if (it != map.end() && it->second.Get()) return;  // a live entry is never replaced
  map[key] = engine::Ref<H>(helper);
  // Drop reads this id later, so it does not have to ask the helper's object for it.
  helper->cachedForObject = key;
}

template <class H>
void SimpleAnimationExtensions::Drop(H* helper) {
  const uint64_t key = helper->cachedForObject;
  if (key == 0) return;
  // Cleared before the map is touched, so a second Drop of the same helper returns at the test
  // above.
  helper->cachedForObject = 0;
  auto& map = MapOf<H>();
  auto it = map.find(key);
  if (it == map.end()) return;
  // The entry reads none once its helper is destroyed; an entry of another (live) helper stays.
  H* cached = it->second.Get();
  // If A was stored under 7, then read none and was replaced by B, a late Drop of A finds B under
  // 7 and leaves it.
  if (cached == nullptr || cached == helper) map.erase(it);
}

void SimpleAnimationExtensions::SetActiveWithAnimation(engine::GameObject* gameObject,
                                                       Action onAnimationEndCallback) {
  if (!Usable(gameObject, "SetActiveWithAnimation")) return;
  // From here on the object is known by its id: the calls below may run game code that destroys
  // it. Stopping only pauses tweens and runs none.
  const uint64_t id = gameObject->GetInstanceID();
  // The loop is looked up and stored only in this branch, so without a show helper the last line
  // can restart only a loop stored earlier.
  if (SimpleAnimationOnEnableHelper* show = Lookup<SimpleAnimationOnEnableHelper>(gameObject)) {
    if (SimpleAnimationOnDisableHelper* hide = Lookup<SimpleAnimationOnDisableHelper>(gameObject)) {
      hide->StopAnimation();
      Store(gameObject, hide);
    }
    if (SimpleAnimationLoopHelper* loop = Lookup<SimpleAnimationLoopHelper>(gameObject)) {
      loop->StopAnimation();
      Store(gameObject, loop);
    }
    // Stored before playing, because game code run by PlayAnimation may destroy the object or the
    // helper.
    Store(gameObject, show);
    // The wrapper gives the helper a non-empty callback even when the caller passed none; the test
    // inside covers that case.
    show->PlayAnimation([callback = std::move(onAnimationEndCallback)] {
      if (callback) callback();
    });
  } else {
    gameObject->SetActive(true);
    if (onAnimationEndCallback) onAnimationEndCallback();
  }
  // Last: a loop known for the object restarts right after the show has begun.
  if (SimpleAnimationLoopHelper* loop = Cached<SimpleAnimationLoopHelper>(id)) loop->PlayAnimation(nullptr);
}

void SimpleAnimationExtensions::SetActiveWithAnimation(engine::Component* component,
                                                       Action onAnimationEndCallback) {
  if (!engine::Alive(component) || !engine::Alive(component->gameObject())) return;
  SetActiveWithAnimation(component->gameObject(), std::move(onAnimationEndCallback));
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(engine::GameObject* gameObject,
                                                         Action onAnimationEndCallback) {
  if (!Usable(gameObject, "SetInactiveWithAnimation")) return;
  // Asks the map only, unlike the show: a loop helper that was never stored is not stopped here.
  if (SimpleAnimationLoopHelper* loop = Cached<SimpleAnimationLoopHelper>(gameObject->GetInstanceID()))
    loop->StopAnimation();
  if (SimpleAnimationOnDisableHelper* hide = Lookup<SimpleAnimationOnDisableHelper>(gameObject)) {
    if (SimpleAnimationOnEnableHelper* show = Lookup<SimpleAnimationOnEnableHelper>(gameObject)) {
      show->StopAnimation();
      Store(gameObject, show);
    }
    Store(gameObject, hide);
    // Nothing touches gameObject after this call, since the code it runs may destroy the object.
    hide->PlayAnimation([callback = std::move(onAnimationEndCallback)] {
      if (callback) callback();
    });
  } else {
    gameObject->SetActive(false);
    if (onAnimationEndCallback) onAnimationEndCallback();
  }
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(engine::Component* component,
                                                         Action onAnimationEndCallback) {
  if (!engine::Alive(component) || !engine::Alive(component->gameObject())) return;
  SetInactiveWithAnimation(component->gameObject(), std::move(onAnimationEndCallback));
}

engine::Color SimpleAnimationExtensions::WithAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

float SimpleAnimationExtensions::GetRandom(engine::Vector2 vector) {
  return engine::Random::Range(vector.x, vector.y);
}

size_t SimpleAnimationExtensions::CachedHelperCount() {
  // Counts entries without reading the Refs, so one whose helper is gone counts until it is
  // dropped or overwritten. An object with all three helpers stored adds 3.
  return cashedOnEnableHelpers().size() + cashedOnDisableHelpers().size() + cashedLoopHelpers().size();
}

// Must be called while the helper's fields are still readable, because Drop takes the key from
// cachedForObject.
void SimpleAnimationExtensions::Forget(SimpleAnimationOnEnableHelper* helper) { Drop(helper); }
void SimpleAnimationExtensions::Forget(SimpleAnimationOnDisableHelper* helper) { Drop(helper); }
void SimpleAnimationExtensions::Forget(SimpleAnimationLoopHelper* helper) { Drop(helper); }

}  // namespace Features::SimpleAnimation

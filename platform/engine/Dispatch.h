#pragma once
// The one way the engine sends a call to the components of an object that implement a handler
// interface: UI pointer events, parent changes, trigger and collision contacts, animation clip
// events and animator state reports all go through here.
//
//   Dispatch::Send<ITriggerEnterHandler>(trigger->gameObject(),
//       [&](ITriggerEnterHandler& h) { h.OnTriggerEnter(other); }, "OnTriggerEnter");
//
// A component receives a call when it is not destroyed, its object is active in the hierarchy,
// and it is enabled when it is a behaviour. The receivers are collected before the first call,
// so a handler may add, remove, disable or destroy components and objects, itself included: a
// collected receiver that no longer receives (or is gone) when its turn comes is skipped, and one
// added meanwhile waits for the next call. Each call runs in its own error boundary (an exception
// is logged with `what` and the object's name and ends only that call) inside a CallbackScope.
// Calls may nest (a handler may send again).
//
// Whether a component implements an interface is worked out once per component type and cached
// with where the interface lies (one dynamic_cast per type and interface, detail::ComponentAs),
// so sending costs a table look-up per component. A steady stream of calls allocates nothing.
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace detail {
/// A receiver collected for one call.
struct DispatchEntry {
  std::shared_ptr<ObjectTracker> tracker;  // reads the component while it lives and is not destroyed
  Component* component;
  void* handler;  // the component as the Handler being sent to
};
/// A reusable list of receivers per nesting level, so steady sending allocates nothing.
class DispatchList {
 public:
  DispatchList();
  ~DispatchList();
  DispatchList(const DispatchList&) = delete;
  DispatchList& operator=(const DispatchList&) = delete;
  std::vector<DispatchEntry>& entries;
};
}  // namespace detail

class Dispatch {
 public:
  /// The component takes calls: not destroyed, its object active in the hierarchy, enabled when
  /// it is a behaviour.
  static bool Receives(const Component* component);

  /// The component as a Handler when its type implements it (cached per type), else nullptr.
  template <class Handler>
  static Handler* As(Component* component);

  /// Calls fn(handler) on every receiving component of `target` that implements Handler, in
  /// component order. Returns whether there was one.
  template <class Handler, class Fn>
  static bool Send(GameObject* target, Fn&& fn, std::string_view what = "event handler");

  /// The first object from `start` upwards (start, its parent, ...) with a receiving Handler;
  /// nullptr when none.
  template <class Handler>
  static GameObject* FindUpwards(GameObject* start);

  /// Sends to the first object from `start` upwards that has a receiving Handler. Returns that
  /// object, or nullptr when none had one.
  template <class Handler, class Fn>
  static GameObject* SendUpwards(GameObject* start, Fn&& fn, std::string_view what = "event handler");

  /// Sends to every receiving Handler on `root` and the active objects below it (depth first,
  /// each object's components before its children), all collected before the first call.
  /// Returns how many were collected.
  template <class Handler, class Fn>
  static int SendToTree(GameObject* root, Fn&& fn, std::string_view what = "event handler");

 private:
  static void LogFailure(std::string_view what, const Component* component);
  template <class Handler>
  static void Collect(GameObject* g, std::vector<detail::DispatchEntry>& out);
  template <class Handler>
  static void CollectTree(GameObject* g, std::vector<detail::DispatchEntry>& out);
  template <class Handler, class Fn>
  static void Deliver(const std::vector<detail::DispatchEntry>& list, Fn& fn, std::string_view what);
};

// ---------------------------------------------------------------- templates

inline bool Dispatch::Receives(const Component* c) {
  if (c == nullptr || c->IsDestroyed()) return false;
  const GameObject* g = c->gameObject();
  if (g == nullptr || !g->activeInHierarchy()) return false;
  return !c->IsBehaviour() || static_cast<const Behaviour*>(c)->enabled();
}

template <class Handler>
Handler* Dispatch::As(Component* c) {
  return detail::ComponentAs<Handler>(c);
}

template <class Handler>
void Dispatch::Collect(GameObject* g, std::vector<detail::DispatchEntry>& out) {
  for (const auto& owned : g->AllComponents()) {
    Component* c = owned.get();
    if (!Receives(c)) continue;
    if (Handler* h = As<Handler>(c)) out.push_back(detail::DispatchEntry{c->Tracker(), c, h});
  }
}

template <class Handler>
void Dispatch::CollectTree(GameObject* g, std::vector<detail::DispatchEntry>& out) {
  if (!g->activeInHierarchy()) return;
  Collect<Handler>(g, out);
  for (size_t i = 0; i < g->childCount(); ++i) CollectTree<Handler>(g->GetChild(i), out);
}

template <class Handler, class Fn>
void Dispatch::Deliver(const std::vector<detail::DispatchEntry>& list, Fn& fn, std::string_view what) {
  CallbackScope scope;
  for (const detail::DispatchEntry& e : list) {
    // Gone, destroyed, disabled or deactivated by an earlier handler: skipped.
    if (e.tracker->object != e.component || !Receives(e.component)) continue;
    try {
      fn(*static_cast<Handler*>(e.handler));
    } catch (...) {
      LogFailure(what, e.component);
    }
  }
}

template <class Handler, class Fn>
bool Dispatch::Send(GameObject* target, Fn&& fn, std::string_view what) {
  if (!Alive(target)) return false;
  detail::DispatchList list;
  Collect<Handler>(target, list.entries);
  if (list.entries.empty()) return false;
  Deliver<Handler>(list.entries, fn, what);
  return true;
}

template <class Handler>
GameObject* Dispatch::FindUpwards(GameObject* start) {
  for (GameObject* g = start; g; g = g->parent())
    for (const auto& owned : g->AllComponents())
      if (Receives(owned.get()) && As<Handler>(owned.get())) return g;
  return nullptr;
}

template <class Handler, class Fn>
GameObject* Dispatch::SendUpwards(GameObject* start, Fn&& fn, std::string_view what) {
  GameObject* g = FindUpwards<Handler>(start);
  if (g) Send<Handler>(g, fn, what);
  return g;
}

template <class Handler, class Fn>
int Dispatch::SendToTree(GameObject* root, Fn&& fn, std::string_view what) {
  if (!Alive(root)) return 0;
  detail::DispatchList list;
  CollectTree<Handler>(root, list.entries);
  Deliver<Handler>(list.entries, fn, what);
  return static_cast<int>(list.entries.size());
}

}  // namespace engine

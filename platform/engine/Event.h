#pragma once
// Multicast events. Subscribe returns a Subscription that unsubscribes when reset or destroyed.
// A raise calls the handlers subscribed when it began, in subscription order; a handler removed
// during the raise is not called any more, one added during it is called from the next raise.
// Each handler runs inside an error boundary.
//
// Copying an object that holds events or subscriptions (Instantiate copies components) gives
// the copy empty ones: handlers and subscriptions belong to the original.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"

namespace engine {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, uint64_t id)
      : state(std::move(state)), id(id) {}
  /// A copy is empty: the subscription stays with the original.
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& o) noexcept : state(std::move(o.state)), id(std::exchange(o.id, 0)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      state = std::move(o.state);
      id = std::exchange(o.id, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (id != 0) {
      if (auto s = state.lock()) s->Remove(id);
    }
    state.reset();
    id = 0;
  }
  bool Active() const { return id != 0 && !state.expired(); }
  /// Keeps the handler subscribed for the life of the event (the subscription is forgotten).
  void Release() {
    state.reset();
    id = 0;
  }

 private:
  std::weak_ptr<detail::EventStateBase> state;
  uint64_t id = 0;
};

/// Owns several subscriptions; resetting or destroying it releases all of them.
class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  /// A copy is empty: the subscriptions stay with the original.
  SubscriptionSet(const SubscriptionSet&) {}
  SubscriptionSet& operator=(const SubscriptionSet&) = delete;
  SubscriptionSet(SubscriptionSet&&) noexcept = default;
  SubscriptionSet& operator=(SubscriptionSet&&) noexcept = default;
  void Add(Subscription s) { subs.push_back(std::move(s)); }
  SubscriptionSet& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Reset() { subs.clear(); }
  size_t Count() const { return subs.size(); }

 private:
  std::vector<Subscription> subs;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state(std::make_shared<State>()) {}
  /// A copy has no subscribers.
  Event(const Event&) : Event() {}
  Event& operator=(const Event&) = delete;
  Event(Event&&) = delete;  // an event stays where its subscribers found it

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    uint64_t id = ++state->nextId;
    state->slots.push_back(Slot{id, std::make_shared<Handler>(std::move(handler))});
    return Subscription(state, id);
  }
  /// Subscribes for the life of the event (no way to unsubscribe); for process-wide wiring.
  void SubscribeForever(Handler handler) { Subscribe(std::move(handler)).Release(); }

  void Invoke(Args... args) {
    // Hold the state alive for the raise even if the event itself goes away in a handler.
    std::shared_ptr<State> s = state;
    CallbackScope scope;
    const size_t count = s->slots.size();
    ++s->raising;
    for (size_t i = 0; i < count; ++i) {
      if (s->slots[i].id == 0) continue;
      // Hold the handler: a subscription made inside it may move the slots.
      std::shared_ptr<Handler> h = s->slots[i].handler;
      try {
        if (*h) (*h)(args...);
      } catch (...) {
        Debug::LogCurrentException("event handler");
      }
    }
    if (--s->raising == 0 && s->dirty) s->Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  size_t SubscriberCount() const {
    size_t n = 0;
    for (auto& sl : state->slots) n += sl.id != 0;
    return n;
  }
  bool HasSubscribers() const { return SubscriberCount() > 0; }
  void Clear() {
    for (auto& sl : state->slots) sl.id = 0;
    state->dirty = true;
    if (state->raising == 0) state->Compact();
  }

 private:
  struct Slot {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  struct State : detail::EventStateBase {
    std::vector<Slot> slots;
    uint64_t nextId = 0;
    int raising = 0;
    bool dirty = false;
    void Remove(uint64_t id) override {
      for (auto& sl : slots) {
        if (sl.id == id) {
          sl.id = 0;
          dirty = true;
          break;
        }
      }
      if (raising == 0) Compact();
    }
    void Compact() {
      std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
      dirty = false;
    }
  };
  std::shared_ptr<State> state;
};

}  // namespace engine

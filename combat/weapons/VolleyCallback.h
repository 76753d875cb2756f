#pragma once
// What a projectiles factory calls with a finished volley: any callable taking the volley's list
// (const std::vector<IProjectile*>&), held inside this object. A weapon makes one per shot, so
// the captures live in a fixed buffer of kCapacity bytes instead of the heap (std::function keeps
// only two pointers' worth in place); a callable that does not fit fails to compile, so steady
// firing never allocates for its callback.
//
// Move-only. Empty by default, from nullptr, from a null function pointer or an empty
// std::function; calling an empty one does nothing. Moving leaves the source empty.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "combat/weapons/IProjectile.h"

namespace Core::Weapons::Projectiles {

class VolleyCallback {
 public:
  using List = std::vector<IProjectile*>;
  /// Bytes of captures held in place: a copied interaction record (two references) and more.
  static constexpr std::size_t kCapacity = 128;

  VolleyCallback() noexcept = default;
  VolleyCallback(std::nullptr_t) noexcept {}  // NOLINT: reads like the null it is

  template <class F, class Fn = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Fn, VolleyCallback> && std::is_invocable_v<Fn&, const List&>>>
  VolleyCallback(F&& f) {  // NOLINT: implicit, as a callable converts to std::function
    static_assert(sizeof(Fn) <= kCapacity, "a volley callback keeps its captures in place: capture less");
    static_assert(alignof(Fn) <= alignof(std::max_align_t), "a volley callback cannot hold an over-aligned callable");
    static_assert(std::is_nothrow_move_constructible_v<Fn>, "a volley callback moves its callable without throwing");
    if constexpr (requires(const Fn& g) { g == nullptr; }) {
      if (f == nullptr) return;
    }
    ::new (static_cast<void*>(storage)) Fn(std::forward<F>(f));
    ops = &kOps<Fn>;
  }

  VolleyCallback(VolleyCallback&& other) noexcept { TakeFrom(other); }
  VolleyCallback& operator=(VolleyCallback&& other) noexcept {
    if (this != &other) {
      Clear();
      TakeFrom(other);
    }
    return *this;
  }
  VolleyCallback(const VolleyCallback&) = delete;
  VolleyCallback& operator=(const VolleyCallback&) = delete;
  ~VolleyCallback() { Clear(); }

  explicit operator bool() const noexcept { return ops != nullptr; }

  void operator()(const List& projectiles) {
    if (ops != nullptr) ops->call(storage, projectiles);
  }

 private:
  struct Ops {
    void (*call)(void* self, const List& projectiles);
    /// Move-constructs the callable at `to` from the one at `from`, and destroys that one.
    void (*relocate)(void* to, void* from) noexcept;
    void (*destroy)(void* self) noexcept;
  };
  template <class Fn>
  static constexpr Ops kOps = {
      [](void* self, const List& projectiles) { (*static_cast<Fn*>(self))(projectiles); },
      [](void* to, void* from) noexcept {
        ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
        static_cast<Fn*>(from)->~Fn();
      },
      [](void* self) noexcept { static_cast<Fn*>(self)->~Fn(); },
  };

  void TakeFrom(VolleyCallback& other) noexcept {
    if (other.ops == nullptr) return;
    other.ops->relocate(storage, other.storage);
    ops = std::exchange(other.ops, nullptr);
  }
  void Clear() noexcept {
    if (ops != nullptr) std::exchange(ops, nullptr)->destroy(storage);
  }

  alignas(std::max_align_t) unsigned char storage[kCapacity];
  const Ops* ops = nullptr;
};

}  // namespace Core::Weapons::Projectiles

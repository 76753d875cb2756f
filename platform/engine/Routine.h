#pragma once
// Routines: C++20 coroutines stepped by the frame.
//
//   engine::Routine Blink(Image* img) {
//     for (int i = 0; i < 3; ++i) { ...; co_await engine::WaitForSeconds(0.2f); }
//   }
//   auto handle = engine::StartRoutine(Blink(img), this);   // this: the host behaviour
//
// The first step runs synchronously inside StartRoutine, up to the first wait. A routine with a
// host ends when the host is disabled or destroyed; without one it runs on until it finishes.
// Waits end at the earliest in the next frame: a wait of d seconds ends in the first frame in
// which the time accumulated since the wait began is at least d. `co_await otherRoutine` runs the
// other routine inside this one; `co_await operation` waits for a scene operation. An exception
// inside a routine is logged and ends it (with every routine it is running inside).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/Object.h"

namespace engine {

class Behaviour;
class AsyncOperation;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    /// Frames come from per-size free lists (kept by the thread), so a routine started each
    /// frame allocates nothing once the lists hold a frame of its size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::coroutine_handle<> continuation;  // the routine awaiting this one
    RoutineState* state = nullptr;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle) handle.destroy();
      handle = std::exchange(o.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool valid() const { return static_cast<bool>(handle); }

  // Awaiting a routine from a routine runs it nested.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

/// Names a started routine. Empty or finished handles are safe to stop.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until, Operation, EndOfFrame };

struct RoutineState {
  uint64_t id = 0;
  Routine root;
  std::coroutine_handle<> current;  // innermost suspended coroutine
  WaitKind wait = WaitKind::None;
  int waitFrame = 0;      // frame in which the wait began
  double waitStart = 0;   // clock value when the wait began
  double waitSeconds = 0;
  std::function<bool()> until;
  std::shared_ptr<AsyncOperation> operation;
  Behaviour* host = nullptr;
  std::shared_ptr<ObjectTracker> hostTracker;  // reads null once the host is destroyed
  bool finished = false;
  bool running = false;
  bool stopRequested = false;
};

/// Starts a routine; with a host it ends when the host is disabled or destroyed. A host that is
/// missing, destroyed or inactive makes the routine run without one.
RoutineHandle StartRoutine(Routine routine, Behaviour* host = nullptr);
/// Stops a routine (no-op for an empty or finished handle).
void StopRoutine(RoutineHandle handle);
bool IsRunning(RoutineHandle handle);

class Routines {
 public:
  static RoutineHandle Start(Routine routine, Behaviour* host);
  static void Stop(RoutineHandle handle);
  static bool IsRunning(RoutineHandle handle);
  static void StopAllOf(Behaviour* host);
  /// Makes room now for `count` routines to be started later on `host` (which may be null):
  /// states waiting for reuse, places in the lists, so that starting them allocates nothing
  /// but (at most) their frames. A behaviour made in play and starting its routines in its first
  /// frames calls this where it is made.
  static void Prepare(Behaviour* host, size_t count);
  /// Resumes routines whose waits are over (not end-of-frame waits).
  static void Update();
  static void UpdateEndOfFrame();
  static size_t Count();
  static void Reset();
  // Used by the awaiters.
  static void Suspend(RoutineState* state, std::coroutine_handle<> current, WaitKind kind);

 private:
  static void Finish(RoutineState* s);
  static void Resume(RoutineState* s);
};

// Waits.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
/// Checked once per frame from the next frame on.
//
// Compiler note (GCC 12): a lambda that captures a non-trivial object by copy (a string, a
// shared_ptr, a vector) must not be written inside a co_await expression: GCC destroys its
// captures twice. Capture by reference, pointer or `this`, or name the predicate first:
//   std::function<bool()> ready = [p] { return p->done; };
//   co_await engine::WaitUntil(ready);
// WaitUntil and WaitWhile refuse such lambdas at compile time; a std::function is accepted.
template <class F>
concept SafeInlinePredicate = std::is_trivially_destructible_v<std::decay_t<F>>;

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> pred) : pred(std::move(pred)) {}
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, std::function<bool()>> && std::is_invocable_r_v<bool, F&>)
  explicit WaitUntil(F&& f) : pred(std::forward<F>(f)) {
    static_assert(SafeInlinePredicate<F>,
                  "capture by reference or pointer, or use a named WaitUntil (see Routine.h)");
  }
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> pred) : pred(std::move(pred)) {}
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, std::function<bool()>> && std::is_invocable_r_v<bool, F&>)
  explicit WaitWhile(F&& f) : pred(std::forward<F>(f)) {
    static_assert(SafeInlinePredicate<F>,
                  "capture by reference or pointer, or use a named WaitWhile (see Routine.h)");
  }
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
/// Waits for a scene operation; continues at once when it is already done.
struct WaitForOperation {
  explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : op(std::move(op)) {}
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline WaitForOperation operator co_await(std::shared_ptr<AsyncOperation> op) {
  return WaitForOperation(std::move(op));
}

}  // namespace engine

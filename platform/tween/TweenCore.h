#pragma once
// Inside the tweening library: the tween objects the handles point at and their timeline. Game
// code uses Tween.h; this header is for the library's own sources.
//
// Timeline of one tween: an optional delay, then passes (loops) of `duration` seconds each. The
// playhead is (pass, passPos). MoveTo moves it forward or backward, turning round at the end of
// a pass as the loop type says, and reports when the last pass has been played to its end. What
// a position means is up to the kind: a tweener writes its value, a sequence drives its parts.
//
// Re-entrancy: callbacks may control or kill any tween. Every run of a root tween carries a
// RunGuard (the root and its epoch); controls bump the epoch and killing clears `alive`, and the
// run stops at the first callback after which the guard reads broken. Everything that must happen
// once (callback steps per pass, completion of a part) is recorded in the tweens' own state, so a
// control that replays part of the timeline from inside a callback never fires anything twice.
// Tween objects are deleted only between updates (Manager), never while a callback may run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/BlockPool.h"
#include "platform/tween/Tween.h"

namespace tween::detail {

/// Times closer than this are the same time (float deltas summed in double).
inline constexpr double kTimeEpsilon = 1e-6;

class Core;
class SequenceCore;

struct RunGuard {
  Core* root;
  uint64_t epoch;
  bool Broken() const;
};

enum class Move { Broken, Moved, Completed };

/// Runs a callback (when set) inside the error boundary.
inline void Invoke(Core* owner, Hook hook);
void InvokeSet(Core* owner, Hook hook);

class Core {
 public:
  Core() = default;
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;
  virtual ~Core() = default;

  // Every kind of tween lives in the library's kept blocks (BlockPool.h): making a tween of a
  // size that has lived before allocates nothing. `delete` passes the size of the kind deleted.
  static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { BlockPool::Release(block, bytes); }

  // Identity.
  uint32_t slot = 0;         // in the manager's handle table
  size_t activeIndex = 0;    // in the manager's list of root tweens
  bool alive = true;
  SequenceCore* parent = nullptr;
  uint64_t epoch = 0;

  // Settings.
  double duration = 0;  // one pass; a speed until a speed-based tween starts
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  double delay = 0;
  Ease ease = DefaultEase;
  EaseFunction customEase;
  bool independentUpdate = false;
  bool autoKill = true;
  bool speedBased = false;
  bool relative = false;
  std::shared_ptr<engine::ObjectTracker> target;  // identifies the target and tells its liveness
  std::string id;
  TweenCallback callbacks[6];
  TweenCallback pendingCallbacks[6];  // set while that callback was running
  uint8_t runningHooks = 0;
  uint8_t pendingHooks = 0;

  // State.
  bool playing = true;
  bool playPending = true;  // OnPlay still due for a tween that plays by itself
  bool started = false;     // OnStart has run in this run-through
  bool startupDone = false; // start values captured
  bool complete = false;
  bool passEntered = false;  // the current pass has been shown at least once
  bool forceLast = false;    // Complete of an endless tween: this pass is the last
  bool faulted = false;      // its getter or setter threw: it writes nothing more
  double delayElapsed = 0;
  int64_t pass = 0;
  double passPos = 0;

  double Elapsed() const { return static_cast<double>(pass) * duration + passPos; }
  bool Endless() const { return loops < 0; }
  double FullDuration() const;
  bool IsLastPass() const { return forceLast || (!Endless() && pass + 1 >= loops); }
  bool TargetDead() const { return target && !target->object; }
  float EaseAt(double u) const;
  /// Passes of change one full play leaves behind (Incremental 'loops', Yoyo 0 or 1, else 1).
  int64_t NetPerPlay() const;
  /// The Incremental offset, in passes of change, for the current pass.
  int64_t IncrementFor(int64_t incrBase) const;
  /// A speed-based root tween turns its speed (held in duration) into a duration.
  void ResolveSpeed(double distance);

  /// OnStart (first time in this run-through), then the start values.
  bool Enter(bool withCallbacks, RunGuard& g);
  Move MoveTo(double to, bool withCallbacks, int64_t incrBase, RunGuard& g);
  /// Starts pass `newPass`: turning round (Yoyo) or back to the start values (the others, and
  /// every jump over passes).
  void BeginPass(int64_t newPass, bool jumped, int64_t incrBase);
  /// OnUpdate, then OnStepComplete and OnComplete for a finished tween, then auto-kill.
  void Finish(Move result, bool withCallbacks, RunGuard& g);
  /// Back to the very start with no callbacks (the targets take their start values).
  void ResetToStart(bool forgetStarted, int64_t incrBase);

  // Kind-specific.
  virtual bool IsSequence() const { return false; }
  /// Captures the start values; false when the target is gone.
  virtual bool Startup() = 0;
  /// Shows position toPos of the current pass (coming from fromPos).
  virtual bool Show(double fromPos, double toPos, bool withCallbacks, int64_t incrBase,
                    RunGuard& g) = 0;
  /// Silently shows the start of pass 0.
  virtual void ShowStart(bool forgetStarted, int64_t incrBase) = 0;
  /// Called after the playhead entered a new pass, at its start or (going backward) its end.
  virtual void OnBeginPass(bool turning, bool atEnd, int64_t incrBase) {
    (void)turning;
    (void)atEnd;
    (void)incrBase;
  }
};

inline void Invoke(Core* owner, Hook hook) {
  if (owner->callbacks[static_cast<int>(hook)]) InvokeSet(owner, hook);
}

/// Base of every tween of a value: turns a position into an eased fraction.
class TweenerCore : public Core {
 public:
  bool Show(double fromPos, double toPos, bool withCallbacks, int64_t incrBase,
            RunGuard& g) override;
  void ShowStart(bool forgetStarted, int64_t incrBase) override;
  /// Writes the value at eased fraction e, `inc` passes of change further on.
  virtual void Apply(float e, double inc) = 0;
  /// Reads the start values (the getter); called once, when the tween starts.
  virtual void Capture() = 0;
  /// Capture inside the error boundary; false when the target is gone or the getter threw.
  bool Startup() final;
};

/// A tweener whose value (or rotation angles) has type T and can start from a given value.
template <class T>
class TypedCore : public TweenerCore {
 public:
  virtual void FromSwap(bool isRelative) = 0;
  virtual void FromValue(const T& value) = 0;
};

struct SequenceItem {
  double at = 0;
  Core* tween = nullptr;  // owned; or a callback step:
  TweenCallback callback;
  uint64_t firedSerial = 0;
};

class SequenceCore : public Core {
 public:
  SequenceCore() { ease = Ease::Linear; }
  std::vector<SequenceItem, PoolAllocator<SequenceItem>> items;
  double lastInsert = 0;
  double seqTime = 0;    // where the parts have been driven to
  uint64_t serial = 1;   // one per pass; callback steps fire once per serial

  bool IsSequence() const override { return true; }
  bool Startup() override { return true; }
  bool Show(double fromPos, double toPos, bool withCallbacks, int64_t incrBase,
            RunGuard& g) override;
  void ShowStart(bool forgetStarted, int64_t incrBase) override;
  void OnBeginPass(bool turning, bool atEnd, int64_t incrBase) override;

  /// The time inside the sequence at position pos of the current pass (ease and Yoyo applied).
  double InternalTime(double pos) const;
  /// Drives the parts from seqTime to t.
  bool Drive(double t, bool withCallbacks, int64_t childIncr, RunGuard& g);
  /// Puts the started parts back to their start values, last part first.
  void ResetParts(bool forgetStarted, int64_t childIncr);
  void MarkFiredAt(double t);
  bool Locked() const;
  void Place(double at, Core* t);
};

// The manager's side (TweenManager.cpp).
void Register(Core* c);
/// Takes a tween placed in a sequence out of the list of root tweens.
void Unlist(Core* c);
Core* Lookup(uint32_t slot, uint32_t generation);
uint32_t GenerationOf(const Core* c);
void KillCore(Core* c, bool complete);
/// Completes the tween; with thisPassOnly the current pass is the last one.
void CompleteCore(Core* c, bool withCallbacks, bool thisPassOnly = false);
void RewindCore(Core* c, bool includeDelay);
void PlayCore(Core* c);
void PauseCore(Core* c);
/// Warns that a control was used on a tween inside a sequence.
bool RefuseNested(const Core* c, const char* what);

template <class H>
H MakeHandle(Core* c) {
  Register(c);
  return HandleAccess::Make<H>(c);
}

}  // namespace tween::detail

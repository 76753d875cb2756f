#pragma once
// The frame loop. One frame, in order:
//  1. clocks advance (real delta, game delta = real delta x time scale); Input hooks run;
//  2. scene operations progress;
//  3. Start for behaviours enabled since the last frame, before their first Update;
//  4. Physics hooks;
//  5. Update of every active, enabled behaviour, in creation order;
//  6. delayed calls, then Tween hooks;
//  7. routines resume (frame, game-time, real-time and wait-until waits; scene operations);
//  8. LateUpdate; then end-of-frame routine waits;
//  9. destruction requested during the frame is carried out;
// 10. Render hooks.
// Every call into game code sits in an error boundary.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Behaviour;
class GameObject;

enum class FramePhase : int { Input = 0, Physics, Tweens, LateUpdate, EndOfFrame, Render, Count };

class World {
 public:
  /// Runs one frame with the given real delta in seconds.
  static void Step(double realDelta);

  /// A function the frame calls at `phase` (platform libraries plug in here). Returns an id.
  /// Hooks may add and remove hooks, themselves included: one added to the running phase runs
  /// in the same pass, one removed is not called again. Hooks run inside a CallbackScope.
  static int AddHook(FramePhase phase, std::function<void()> fn);
  static void RemoveHook(int id);

  /// Destroys every scene and object, stops every routine and delayed call, resets the clocks
  /// and hooks' state. Hooks stay registered unless clearHooks.
  static void Reset(bool clearHooks = false);
  /// Functions run by Reset (libraries with static state clear it here).
  static void AddResetHandler(std::function<void()> fn);

  /// Sends OnApplicationPause / OnApplicationFocus to every live behaviour.
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);

  /// Asks the host to end the run after the current frame (the game's "quit").
  static void RequestQuit(int exitCode = 0) {
    quitRequested = true;
    quitCode = exitCode;
  }
  static bool QuitRequested() { return quitRequested; }
  static int QuitCode() { return quitCode; }

  /// Live behaviours (for tools and tests).
  static size_t BehaviourCount();
  static bool InFrame() { return inFrame; }

  // Used by the object model.
  static void RegisterBehaviour(Behaviour* b);
  static void UnregisterBehaviour(Behaviour* b);
  static void RequestStart(Behaviour* b);
  static void QueueDestroy(Object* o);
  static void FlushDestroyed();

 private:
  static inline bool inFrame = false;
  static inline bool quitRequested = false;
  static inline int quitCode = 0;
};

/// Delayed calls outside the tween library: run `fn` once after `delay` seconds of game time
/// (or real time). An owner, when given, cancels the call when it is destroyed.
class DelayedCalls {
 public:
  static uint64_t Add(float delay, std::function<void()> fn, bool realTime = false,
                      const Object* owner = nullptr);
  static bool Kill(uint64_t id);
  static bool IsActive(uint64_t id);
  static size_t Count();
  static void Update();
  static void Reset();
};

/// Drives the World frame by frame with a fixed delta, for tests and the headless host.
class TestWorld {
 public:
  explicit TestWorld(double dt = 1.0 / 60.0);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  double dt;
  void Step() { World::Step(dt); }
  void Step(double delta) { World::Step(delta); }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  /// Steps until at least `seconds` of real time have passed.
  void RunSeconds(double seconds);
  /// Steps until pred() is true (checked before each frame); false if maxFrames ran out.
  bool RunUntil(const std::function<bool()>& pred, int maxFrames = 100000);
};

}  // namespace engine

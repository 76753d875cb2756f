#pragma once
// The frame loop. One frame, in order:
//  1. clocks advance (real delta, game delta = real delta x time scale, wall clock);
//     Input hooks run (the frame's input is read, then UI pointer events, ...);
//  2. scene operations progress;
//  3. Start for behaviours enabled since the last frame, before their first Update;
//  4. physics: as many fixed steps of Time::fixedDeltaTime (1/50 s of game time unless set) as
//     the game time since the last step needs, at most maxFixedStepsPerFrame (8); the Physics
//     hooks run once per step (the simulation, then its trigger and collision callbacks, which
//     go through Dispatch). Inside a step Time::deltaTime is the step and Time::time is
//     Time::fixedTime. Steps still owed after the cap are dropped (fixedTime moves on by whole
//     steps), so one long frame never makes the next frames catch up;
//  5. Update of every active, enabled behaviour, in creation order (only behaviours whose type
//     overrides Update are visited; the same holds for LateUpdate);
//  6. Animation hooks: animators advance by the game delta, their state reports and clip events
//     are sent in clip-time order;
//  7. delayed calls, then Tween hooks (tweens of the default update type);
//  8. routines resume (frame, game-time, real-time and wait-until waits; scene operations);
//  9. LateUpdate, then LateUpdate hooks (canvases are laid out); then end-of-frame routine
//     waits, then EndOfFrame hooks;
// 10. destruction requested during the frame is carried out (OnDisable, OnDestroy, the object's
//     routines and tweens end);
// 11. Render hooks.
// Every call into game code sits in an error boundary.
//
// Hooks are how libraries plug into the frame: AddHook(phase, order, fn). Within a phase hooks
// run by their order, lower first, and hooks of equal order in the order they were added. The
// libraries' own hooks and their orders:
//   Input       0  Input reads the frame's device state (engine)
//             100  UI pointer events are delivered; a press or release first brings the
//                  canvases up to date for its hit test (engine)
//             200  audio sources advance (engine)
//             300  particle systems advance (engine)
//            1000  the Java side delivers its messages (bridge)
//            1100  finished HTTP requests call back (http)
//            1200  the mediation network delivers ad events (mediation)
//            1300  due local notifications are delivered (notifications)
//   Physics     0  the physics step: bodies move, then contact callbacks (engine)
//   Animation   0  animators advance, then their reports and clip events (engine)
//   Tweens      0  tweens advance (tween)
//   LateUpdate  0  canvases are brought up to date, once a frame (engine)
//             100  camera brains place the rendering cameras, then impulses shake them (camera_rig)
// A hook of a game library picks an order around these. Libraries add their hooks from their
// registration function (Libraries.h), once per process; hooks stay across world resets.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Behaviour;
class GameObject;

enum class FramePhase : int { Input = 0, Physics, Animation, Tweens, LateUpdate, EndOfFrame, Render, Count };

class World {
 public:
  /// Runs one frame with the given real delta in seconds.
  static void Step(double realDelta);

  /// A function the frame calls in `phase` at `order` (see the top of this file). Returns an
  /// id. Hooks may add and remove hooks, themselves included: one removed is not called again;
  /// one added to the running phase runs in the same pass when its place is after the running
  /// hook, else from the next frame. Hooks run inside a CallbackScope, each in an error boundary.
  static int AddHook(FramePhase phase, int order, std::function<void()> fn);
  static void RemoveHook(int id);
  /// Hooks in a phase (tools, tests).
  static size_t HookCount(FramePhase phase);

  /// Fixed steps a frame runs at most (see the top of this file).
  static constexpr int maxFixedStepsPerFrame = 8;

  /// Destroys every scene and object, stops every routine and delayed call, resets the clocks
  /// and runs the reset handlers. Hooks, reset handlers and registered libraries stay.
  static void Reset();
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

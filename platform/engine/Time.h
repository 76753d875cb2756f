#pragma once
// The clocks. Game time advances by real delta x time scale; real time by the real delta; the
// wall clock is the process start wall time plus the simulated real time, unless a test or the
// host replaces it. All of them are advanced by the World at the start of each frame.
//
// Fixed steps (the physics phase) run on game time in steps of fixedDeltaTime (1/50 s unless
// set): fixedTime is the game time of the latest step, a whole number of steps. While a step
// runs, deltaTime reads fixedDeltaTime and time reads fixedTime, so code called from a step
// (contact callbacks, physics hooks) measures in steps; outside the steps they read the frame's
// values again.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
 public:
  // Game time (scaled); the step's values inside a fixed step.
  static float deltaTime() { return static_cast<float>(inFixedStep ? static_cast<double>(fixedDelta) : gameDelta); }
  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble() { return inFixedStep ? fixedTimeValue : gameTime; }
  // Real time (unscaled).
  static float unscaledDeltaTime() { return static_cast<float>(realDelta); }
  static float unscaledTime() { return static_cast<float>(realTime); }
  static double unscaledTimeAsDouble() { return realTime; }
  static float realtimeSinceStartup() { return static_cast<float>(realTime); }
  static double realtimeSinceStartupAsDouble() { return realTime; }
  static float timeSinceLevelLoad() { return static_cast<float>(timeAsDouble() - levelLoadTime); }

  // Fixed steps, in seconds of game time.
  static float fixedDeltaTime() { return fixedDelta; }
  /// Seconds of game time per fixed step; a value that is not above zero (or not a number) is
  /// refused with an error line and the step stays as it was.
  static void setFixedDeltaTime(float seconds);
  static float fixedTime() { return static_cast<float>(fixedTimeValue); }
  static double fixedTimeAsDouble() { return fixedTimeValue; }
  static bool inFixedTimeStep() { return inFixedStep; }

  static float timeScale() { return scale; }
  /// Negative or not-a-number scales stop game time (0).
  static void setTimeScale(float value) { scale = value >= 0 ? value : 0; }
  static int frameCount() { return frames; }

  /// Called by the World at the start of a frame.
  static void Advance(double realDeltaSeconds);
  /// Called by the World around each fixed step: whether game time has reached the next step,
  /// the step's start (fixedTime moves on by one step) and its end.
  static bool FixedStepDue() { return fixedTimeValue + static_cast<double>(fixedDelta) <= gameTime + kStepEpsilon; }
  static void BeginFixedStep() {
    fixedTimeValue += static_cast<double>(fixedDelta);
    inFixedStep = true;
  }
  static void EndFixedStep() { inFixedStep = false; }
  /// Gives up the steps game time is still owed (more than a frame may run): fixedTime moves on
  /// by whole steps to the last step at or before game time.
  static void DropDueFixedSteps();
  static void MarkLevelLoaded() { levelLoadTime = gameTime; }
  static void Reset();

  static constexpr float kDefaultFixedDeltaTime = 0.02f;

 private:
  /// Float sums of frame deltas land a hair off a step's time.
  static constexpr double kStepEpsilon = 1e-6;
  static inline double gameDelta = 0, gameTime = 0, realDelta = 0, realTime = 0;
  static inline double levelLoadTime = 0;
  static inline double fixedTimeValue = 0;
  static inline float fixedDelta = kDefaultFixedDeltaTime;
  static inline bool inFixedStep = false;
  static inline float scale = 1;
  static inline int frames = 0;
};

/// Wall clock as 100-ns ticks since 0001-01-01 00:00 (the calendar of DateTime).
class WallClock {
 public:
  static int64_t UtcNowTicks();
  static int64_t LocalNowTicks();
  /// Offset of local time from UTC, in ticks (the system's, unless set).
  static int64_t LocalOffsetTicks();

  // Test and host control.
  /// Fixes "now" (UTC ticks); simulated real time keeps advancing it from there.
  static void SetUtcNow(int64_t utcTicks);
  /// Moves the clock by a number of ticks (positive or negative), as a user changing it would.
  static void Shift(int64_t ticks);
  static void SetLocalOffset(int64_t ticks) {
    localOffset = ticks;
    offsetSet = true;
  }
  /// Replaces the clock with a function (UTC ticks).
  static void SetProvider(std::function<int64_t()> provider);
  /// Back to the system clock at start plus simulated real time.
  static void Reset();

  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

 private:
  static inline int64_t base = 0;        // UTC ticks at real time 0
  static inline bool baseSet = false;
  static inline int64_t localOffset = 0;
  static inline bool offsetSet = false;
  static inline std::function<int64_t()> provider;
};

}  // namespace engine

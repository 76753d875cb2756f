#pragma once
// The clocks. Game time advances by real delta x time scale; real time by the real delta; the
// wall clock is the process start wall time plus the simulated real time, unless a test or the
// host replaces it. All of them are advanced by the World at the start of each frame.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
 public:
  // Game time (scaled).
  static float deltaTime() { return static_cast<float>(gameDelta); }
  static float time() { return static_cast<float>(gameTime); }
  static double timeAsDouble() { return gameTime; }
  // Real time (unscaled).
  static float unscaledDeltaTime() { return static_cast<float>(realDelta); }
  static float unscaledTime() { return static_cast<float>(realTime); }
  static double unscaledTimeAsDouble() { return realTime; }
  static float realtimeSinceStartup() { return static_cast<float>(realTime); }
  static double realtimeSinceStartupAsDouble() { return realTime; }
  static float timeSinceLevelLoad() { return static_cast<float>(gameTime - levelLoadTime); }
  static float fixedDeltaTime() { return 0.02f; }

  static float timeScale() { return scale; }
  /// Negative or not-a-number scales stop game time (0).
  static void setTimeScale(float value) { scale = value >= 0 ? value : 0; }
  static int frameCount() { return frames; }

  /// Called by the World at the start of a frame.
  static void Advance(double realDeltaSeconds);
  static void MarkLevelLoaded() { levelLoadTime = gameTime; }
  static void Reset();

 private:
  static inline double gameDelta = 0, gameTime = 0, realDelta = 0, realTime = 0;
  static inline double levelLoadTime = 0;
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

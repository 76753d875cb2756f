/*
 * Moves the engine's clocks forward and derives wall time from them. Advance adds each frame's
 * delta to real time and, scaled, to game time, while fixed time follows game time in whole steps.
 * WallClock stores a base that, added to simulated real time, gives the current time, so it moves
 * with Advance; an installed provider takes precedence over that base.
 */
#include "platform/engine/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

void Time::Advance(double realDeltaSeconds) {
  if (!(realDeltaSeconds >= 0)) realDeltaSeconds = 0;  // negative or not a number
  realDelta = realDeltaSeconds;
  realTime += realDeltaSeconds;
  gameDelta = realDeltaSeconds * static_cast<double>(scale);
  gameTime += gameDelta;
  ++frames;
}

void Time::setFixedDeltaTime(float seconds) {
  // The negated test also catches NaN. A zero step would make DropDueFixedSteps divide by zero.
  if (!(seconds > 0)) {
    Debug::LogError(fmt::format("Time: a fixed step of {} s is refused; it stays {} s.", seconds, fixedDelta));
    return;
  }
  fixedDelta = seconds;
}

void Time::DropDueFixedSteps() {
  const double step = static_cast<double>(fixedDelta);
  // Uses the same tolerance as FixedStepDue, so no step is due afterwards. With fixed time 1.00, a
  // step of 0.02 and game time 1.05, two steps are owed and fixed time becomes 1.04.
  const double owed = std::floor((gameTime + kStepEpsilon - fixedTimeValue) / step);
  if (owed > 0) fixedTimeValue += owed * step;
}

void Time::Reset() {
  gameDelta = gameTime = realDelta = realTime = levelLoadTime = 0;
  fixedTimeValue = 0;
  fixedDelta = kDefaultFixedDeltaTime;
  inFixedStep = false;
  scale = 1;
  frames = 0;
}

namespace {
int64_t SystemUtcTicks() {
  using namespace std::chrono;
  auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return WallClock::UnixEpochTicks + ns / 100;
}
int64_t SystemLocalOffsetTicks() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(local.tm_gmtoff) * WallClock::TicksPerSecond;
}
int64_t SimulatedRealTicks() {
  return static_cast<int64_t>(Time::realtimeSinceStartupAsDouble() * WallClock::TicksPerSecond);
}
}  // namespace

int64_t WallClock::UtcNowTicks() {
  if (provider) return provider();
  if (!baseSet) {
    // Taking off the elapsed real time makes the base the wall time at real time 0, whenever the
    // first read happens.
    base = SystemUtcTicks() - SimulatedRealTicks();
    baseSet = true;
  }
  return base + SimulatedRealTicks();
}

int64_t WallClock::LocalOffsetTicks() {
  if (!offsetSet) {
    localOffset = SystemLocalOffsetTicks();
    offsetSet = true;
  }
  return localOffset;
}

int64_t WallClock::LocalNowTicks() { return UtcNowTicks() + LocalOffsetTicks(); }

void WallClock::SetUtcNow(int64_t utcTicks) {
  // The provider has to go, or UtcNowTicks would keep answering from it and ignore the new base.
  provider = nullptr;
  base = utcTicks - SimulatedRealTicks();
  baseSet = true;
}

void WallClock::Shift(int64_t ticks) {
  if (provider) {
    auto inner = provider;
    // Wraps a copy of the old provider; calling the member itself here would recurse without end.
    // Repeated shifts nest and add up.
    provider = [inner, ticks] { return inner() + ticks; };
    return;
  }
  // Called only to make sure the base is set; otherwise the next read would overwrite it and lose
  // the shift.
  UtcNowTicks();
  base += ticks;
}

void WallClock::SetProvider(std::function<int64_t()> p) { provider = std::move(p); }

void WallClock::Reset() {
  provider = nullptr;
  baseSet = false;
  offsetSet = false;
}

}  // namespace engine

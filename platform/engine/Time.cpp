#include "platform/engine/Time.h"

#include <chrono>
#include <ctime>

namespace engine {

void Time::Advance(double realDeltaSeconds) {
  if (!(realDeltaSeconds >= 0)) realDeltaSeconds = 0;  // negative or not a number
  realDelta = realDeltaSeconds;
  realTime += realDeltaSeconds;
  gameDelta = realDeltaSeconds * static_cast<double>(scale);
  gameTime += gameDelta;
  ++frames;
}

void Time::Reset() {
  gameDelta = gameTime = realDelta = realTime = levelLoadTime = 0;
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
  provider = nullptr;
  base = utcTicks - SimulatedRealTicks();
  baseSet = true;
}

void WallClock::Shift(int64_t ticks) {
  if (provider) {
    auto inner = provider;
    provider = [inner, ticks] { return inner() + ticks; };
    return;
  }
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

/*
 * Every Update writes one rate into the ring buffer and then rescans all of it, so the three
 * results always describe the same set of frames.
 */
#include "debug/fps/FpsCounter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/Time.h"

namespace Wexlor::DeveloperUtilities {

int FpsCounter::FrameRate(float unscaledDelta) {
  const float rate = 1.0f / unscaledDelta;
  // Tested before the cast, because converting an infinite or out-of-range float to int is
  // undefined. An ordinary 0.016 s frame gives about 62.5, stored as 62.
  if (!std::isfinite(rate)) return std::numeric_limits<int>::min();
  const float truncated = std::trunc(rate);
  // Floats at the int range's ends: 2^31 is the first float above it.
  if (truncated >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (truncated <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(truncated);
}

void FpsCounter::Update() {
  if (_frameRange <= 0) _frameRange = 1;
  if (_fpsBuffer.size() != static_cast<size_t>(_frameRange)) {
    _fpsBuffer.assign(static_cast<size_t>(_frameRange), 0);
    _fpsBufferIndex = 0;
  }
  _fpsBuffer[static_cast<size_t>(_fpsBufferIndex)] = FrameRate(engine::Time::unscaledDeltaTime());
  if (++_fpsBufferIndex >= _frameRange) _fpsBufferIndex = 0;

  // Starting at 0 keeps the negative marker of a zero-time frame out of the highest, though it
  // still enters the lowest and the sum.
  int highest = 0;
  int lowest = std::numeric_limits<int>::max();
  int64_t sum = 0;
  for (int value : _fpsBuffer) {
    if (value > highest) highest = value;
    if (value < lowest) lowest = value;
    sum += value;
  }
  AverageFPS = static_cast<int>(sum / _frameRange);
  HighestPFS = highest;
  LowersFPS = lowest;
}

}  // namespace Wexlor::DeveloperUtilities

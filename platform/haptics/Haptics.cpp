/*
 * Keeps a time-stamped list of taps behind a static on-flag, which is checked when a tap is made,
 * not when it is counted.
 */
#include "platform/haptics/Haptics.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace haptics {

void Haptics::Play(TapType type) {
  if (!enabled) return;
  taps.push_back(TapRecord{type, engine::Time::frameCount(), engine::Time::unscaledTime()});
}

size_t Haptics::Count(TapType type) {
  return static_cast<size_t>(
      std::count_if(taps.begin(), taps.end(), [type](const TapRecord& t) { return t.type == type; }));
}

// Unlike ClearRecord, this also overrides a switched-off flag.
void Haptics::Reset() {
  enabled = true;
  taps.clear();
}

}  // namespace haptics

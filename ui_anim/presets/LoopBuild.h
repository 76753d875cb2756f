#pragma once
// Steps every loop preset's builder shares.
#include <limits>
#include <utility>

#include "ui_anim/presets/ChangableFloat.h"

namespace Features::SimpleAnimation::detail {

/// The loop count to build with: a negative count (endless) is stored back as the largest
/// 32-bit integer, so the loop runs practically for ever and the stored value stays changed.
inline int ResolveLoopCount(int& loopCount) {
  if (loopCount < 0) loopCount = std::numeric_limits<int>::max();
  return loopCount;
}

/// Runs `build` with the start delay taken out (0), then puts the very same setting back: the
/// loop waits the delay once, before its first pass, instead of the inner tween waiting it in
/// every pass.
template <class Build>
auto WithoutDelay(ChangableFloat& delay, Build&& build) {
  ChangableFloat saved = delay;
  delay = ChangableFloat(0.0f);
  auto built = std::forward<Build>(build)();
  delay = saved;
  return built;
}

}  // namespace Features::SimpleAnimation::detail

#pragma once
// The hold several presentation behaviours share: with hasReleaseTime the state may be left only
// releaseTime seconds of scaled game time after entry, otherwise at once. The delayed call ends
// with its owner (the behaviour copy, so the machine).
#include <vector>

#include "platform/tween/Tween.h"

namespace Core::Characters::Behaviors {

class ReleaseTime {
 public:
  ReleaseTime() = default;
  ReleaseTime(const ReleaseTime&) {}
  ReleaseTime& operator=(const ReleaseTime&) = delete;
  ~ReleaseTime() { release.Kill(); }

  void Start(bool hasReleaseTime, float releaseTime) {
    release.Kill();
    if (!hasReleaseTime) {
      canExit = true;
      return;
    }
    canExit = false;
    release = tween::DelayedCall(releaseTime, [this] { canExit = true; });
  }
  bool CanExit() const { return canExit; }

 private:
  tween::Tween release;
  bool canExit = true;
};

/// Delayed calls a behaviour copy starts and does not cancel at exit, ended with the copy.
class OwnedDelays {
 public:
  OwnedDelays() = default;
  OwnedDelays(const OwnedDelays&) {}
  OwnedDelays& operator=(const OwnedDelays&) = delete;
  ~OwnedDelays() {
    for (auto& t : delays) t.Kill();
  }
  void After(float seconds, tween::TweenCallback callback) {
    std::erase_if(delays, [](const tween::Tween& t) { return !t.IsActive(); });
    delays.push_back(tween::DelayedCall(seconds, std::move(callback)));
  }

 private:
  std::vector<tween::Tween> delays;
};

}  // namespace Core::Characters::Behaviors

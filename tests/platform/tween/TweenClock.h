#pragma once
// Test helper: steps the tween manager with a fixed delta and records named events with the time
// at which they happened.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace tweentest {

class Clock {
 public:
  /// 1/64 s: exact in binary, so timelines land exactly on their quarter and eighth seconds.
  explicit Clock(double dt = 1.0 / 64.0) : dt(dt) {}
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  double dt;
  double now = 0;
  std::vector<std::string> trace;

  void Step(double gameScale = 1.0) {
    now += dt;
    tween::Manager::Update(static_cast<float>(dt * gameScale), static_cast<float>(dt));
  }
  void Run(double seconds, double gameScale = 1.0) {
    int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) Step(gameScale);
  }
  /// Runs until `at` seconds since the clock started.
  void RunTo(double at) { Run(at - now); }

  void Mark(const std::string& what) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "@%.4f", now);
    trace.push_back(what + buf);
  }
  tween::TweenCallback Marker(std::string what) {
    return [this, what] { Mark(what); };
  }

  /// A linear tween of a float of its own from 0 to 1 over `duration`, marking "<name>+" when it
  /// starts and "<name>-" when it completes.
  tween::Tweener<float> Part(const std::string& name, float duration, float delay = 0.0f) {
    float* value = &values.emplace_back(0.0f);
    return tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, duration)
        .SetEase(tween::Ease::Linear)
        .SetDelay(delay)
        .OnStart(Marker(name + "+"))
        .OnComplete(Marker(name + "-"));
  }
  /// The value of the n-th Part made (in order).
  float Value(size_t n) const { return values[n]; }

 private:
  std::deque<float> values;  // stable addresses
};

}  // namespace tweentest

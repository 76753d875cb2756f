#pragma once
// Test support for the animation kit: a 60 frames-per-second manual clock that counts frames,
// callbacks that record the frame they ran in, element builders, and animation components that
// log what their helper asks of them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui_anim/SimpleAnimationExtensions.h"
#include "ui_anim/helpers/LoopAnimationBase.h"
#include "ui_anim/helpers/OnDisableAnimationBase.h"
#include "ui_anim/helpers/OnEnableAnimationBase.h"

namespace animtest {

using Features::SimpleAnimation::Action;
using Features::SimpleAnimation::SimpleAnimationExtensions;

/// Counts the calls of a callback and remembers the frame of each.
struct Calls {
  const int* frame = nullptr;
  std::vector<int> frames;
  int count() const { return static_cast<int>(frames.size()); }
  Action fn() {
    return [this] { frames.push_back(*frame); };
  }
};

class AnimTest : public ::testing::Test {
 protected:
  AnimTest() {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
  }
  ~AnimTest() override { engine::Time::setTimeScale(1); }

  engine::TestWorld world{1.0 / 60.0};
  /// Frames run so far; a callback that runs during a frame sees that frame's number.
  int frame = 0;
  std::vector<std::string> trace;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      world.Step();
    }
  }
  /// The frame in which `seconds` (since frame 0) have passed.
  static int FrameAt(double seconds) { return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6)); }
  /// Runs until the frame in which `seconds` have passed.
  void RunTo(double seconds) { Frames(FrameAt(seconds) - frame); }

  Calls MakeCalls() {
    Calls c;
    c.frame = &frame;
    return c;
  }
  Action Mark(std::string what) {
    return [this, what] { trace.push_back(what); };
  }

  /// A live UI element (rect transform), inactive so that its components wake up together when
  /// it is first activated.
  static engine::GameObject* Element(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    return go;
  }
};

/// An animation of a family that logs its calls and reports its end after `seconds` of game
/// time (never, when negative).
template <class Family>
class Logged : public Family {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  float seconds = 0.3f;
  int played = 0;
  int stopped = 0;
  int disabled = 0;

  void PlayAnimation(Action onAnimationEndCallback) override {
    ++played;
    Write("Play");
    report.Kill();
    if (seconds < 0) return;
    report = tween::DelayedCall(seconds, std::move(onAnimationEndCallback));
  }
  void StopAnimation() override {
    ++stopped;
    Write("Stop");
    report.Pause();
  }
  void OnDisabled() override {
    ++disabled;
    Write("OnDisabled");
    report.Kill();
  }

 private:
  void Write(const char* what) {
    if (log) log->push_back(name + "." + what);
  }
  tween::Tween report;
};

using LoggedShow = Logged<Features::SimpleAnimation::OnEnableAnimationBase>;
using LoggedHide = Logged<Features::SimpleAnimation::OnDisableAnimationBase>;
using LoggedLoop = Logged<Features::SimpleAnimation::LoopAnimationBase>;

template <class T>
T* Add(engine::GameObject* go, std::vector<std::string>* log, std::string name, float seconds = 0.3f) {
  T* t = go->AddComponent<T>();
  t->log = log;
  t->name = std::move(name);
  t->seconds = seconds;
  return t;
}

}  // namespace animtest

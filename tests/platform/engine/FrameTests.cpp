// The frame: its phases in order, fixed physics steps at 50 a second of game time whatever the
// frame rate, the cap on steps per frame, and hook orders within a phase.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/EngineLibrary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

void Note(const std::string& what) { trace.push_back(fmt::format("{}@{}", what, Time::frameCount())); }

class Tracer : public Behaviour {
 public:
  std::string label;
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;
  void Start() override { Note(label + ".Start"); }
  void Update() override {
    Note(label + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    Note(label + ".LateUpdate");
    if (onLateUpdate) onLateUpdate();
  }
  void OnDisable() override { Note(label + ".OnDisable"); }
  void OnDestroy() override { Note(label + ".OnDestroy"); }
};

Tracer* Spawn(const std::string& label) {
  auto* t = GameObject::Create(label)->AddComponent<Tracer>();
  t->label = label;
  return t;
}

/// Test hooks sit between the engine's own (Input hooks run at 0 to 300).
std::vector<int> TraceEveryPhase() {
  auto at = [](FramePhase phase, const char* name) {
    return World::AddHook(phase, 50, [phase, name] {
      if (phase == FramePhase::Physics || phase == FramePhase::Animation)
        Note(fmt::format("{} t={:.2f} dt={:.4f}", name, Time::time(), Time::deltaTime()));
      else
        Note(name);
    });
  };
  return {at(FramePhase::Input, "input hook"),      at(FramePhase::Physics, "physics step"),
          at(FramePhase::Animation, "animation hook"), at(FramePhase::Tweens, "tween hook"),
          at(FramePhase::LateUpdate, "late hook"),  at(FramePhase::EndOfFrame, "end hook"),
          at(FramePhase::Render, "render hook")};
}

void RemoveHooks(const std::vector<int>& ids) {
  for (int id : ids) World::RemoveHook(id);
}

std::vector<std::string> OfFrame(int frame) {
  std::vector<std::string> out;
  const std::string suffix = "@" + std::to_string(frame);
  for (const std::string& line : trace)
    if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(line.substr(0, line.size() - suffix.size()));
  return out;
}

struct FrameTest : ::testing::Test {
  TestWorld world{1.0 / 30.0};
  void SetUp() override {
    trace.clear();
    Debug::ClearCapture();
    Debug::SetConsoleEnabled(false);
  }
};

TEST_F(FrameTest, AFrameRunsItsPhasesInOrder) {
  const std::vector<int> hooks = TraceEveryPhase();
  Tracer* a = Spawn("A");
  Tracer* victim = Spawn("victim");
  a->onUpdate = [&] {
    if (Time::frameCount() == 1) {
      DelayedCalls::Add(0.02f, [] { Note("delayed call"); });
      StartRoutine(
          []() -> Routine {
            co_await NextFrame();
            Note("routine");
            co_await WaitForEndOfFrame();
            Note("end-of-frame routine");
          }(),
          a);
    }
    if (Time::frameCount() == 2) Destroy(victim->gameObject());
  };
  a->onLateUpdate = [] {
    if (Time::frameCount() == 1) Spawn("B");  // starts in the next frame, before its physics
  };
  world.RunFrames(2);
  RemoveHooks(hooks);

  // 30 frames a second: the second frame ends at 2/30 s, so it runs the steps of 0.04 and
  // 0.06 s, each reading the step's time and length; the animation phase reads the frame's.
  EXPECT_EQ(OfFrame(2), (std::vector<std::string>{
                            "input hook",
                            "B.Start",
                            "physics step t=0.04 dt=0.0200",
                            "physics step t=0.06 dt=0.0200",
                            "A.Update",  // destroys the victim: it reads as destroyed and updates no more
                            "B.Update",
                            "animation hook t=0.07 dt=0.0333",
                            "delayed call",
                            "tween hook",
                            "routine",
                            "A.LateUpdate",
                            "B.LateUpdate",
                            "late hook",
                            "end-of-frame routine",
                            "end hook",
                            "victim.OnDisable",
                            "victim.OnDestroy",
                            "render hook",
                        }));
  EXPECT_FALSE(Time::inFixedTimeStep());
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 30.0f);
}

TEST_F(FrameTest, FixedStepsComeFiftyTimesASecondOfGameTimeAtAnyFrameRate) {
  for (int fps : {30, 60, 144}) {
    SCOPED_TRACE(fps);
    World::Reset();
    std::vector<int> stepFrames;
    std::vector<double> stepTimes;
    int id = World::AddHook(FramePhase::Physics, 50, [&] {
      EXPECT_TRUE(Time::inFixedTimeStep());
      EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
      EXPECT_DOUBLE_EQ(Time::timeAsDouble(), Time::fixedTimeAsDouble());
      stepFrames.push_back(Time::frameCount());
      stepTimes.push_back(Time::fixedTimeAsDouble());
    });
    world.dt = 1.0 / fps;
    world.RunFrames(3 * fps);
    World::RemoveHook(id);

    // Step k (from 1) runs in the first frame whose game time reaches k x 0.02 s.
    ASSERT_EQ(stepFrames.size(), 150u);
    for (int k = 1; k <= 150; ++k) {
      EXPECT_EQ(stepFrames[k - 1], (k * fps + 49) / 50) << "step " << k;
      EXPECT_NEAR(stepTimes[k - 1], k * 0.02, 1e-5) << "step " << k;
    }
    // Outside the steps the clocks read the frame's values again.
    EXPECT_FALSE(Time::inFixedTimeStep());
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / static_cast<float>(fps));
    EXPECT_NEAR(Time::fixedTimeAsDouble(), 3.0, 1e-5);
  }
}

TEST_F(FrameTest, ALongFrameRunsEightStepsAndTheNextFramesDoNotCatchUp) {
  std::vector<int> stepFrames;
  World::AddHook(FramePhase::Physics, 50, [&] { stepFrames.push_back(Time::frameCount()); });
  world.Step(0.5);  // 25 steps owed
  EXPECT_EQ(stepFrames, std::vector<int>(World::maxFixedStepsPerFrame, 1));
  EXPECT_NEAR(Time::fixedTimeAsDouble(), 0.5, 1e-5);  // the rest is dropped, on the step grid
  stepFrames.clear();
  world.Step(1.0 / 60.0);  // 0.517 s: the next step is 0.52 s
  world.Step(1.0 / 60.0);  // 0.533 s
  EXPECT_EQ(stepFrames, (std::vector<int>{3}));
}

TEST_F(FrameTest, FixedStepsFollowTheTimeScaleAndTheStepLength) {
  int steps = 0;
  World::AddHook(FramePhase::Physics, 50, [&] { ++steps; });
  world.dt = 1.0 / 60.0;
  Time::setTimeScale(0);
  world.RunFrames(30);
  EXPECT_EQ(steps, 0);  // paused game time: no physics
  Time::setTimeScale(2);
  world.RunFrames(60);  // 2 s of game time
  EXPECT_EQ(steps, 100);

  Time::setTimeScale(1);
  steps = 0;
  Time::setFixedDeltaTime(0.05f);
  world.RunFrames(60);
  EXPECT_EQ(steps, 20);
  for (float bad : {0.0f, -0.02f, std::numeric_limits<float>::quiet_NaN()}) {
    Debug::ClearCapture();
    Time::setFixedDeltaTime(bad);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.05f);
    EXPECT_TRUE(Debug::Contains(LogType::Error, "fixed step")) << bad;
  }
  World::Reset();
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_DOUBLE_EQ(Time::fixedTimeAsDouble(), 0);
}

TEST_F(FrameTest, HooksRunByOrderThenByWhenTheyWereAdded) {
  std::vector<std::string> log;
  std::vector<int> ids;
  ids.push_back(World::AddHook(FramePhase::LateUpdate, 10, [&] { log.push_back("10 first"); }));
  ids.push_back(World::AddHook(FramePhase::LateUpdate, -5, [&] { log.push_back("-5"); }));
  ids.push_back(World::AddHook(FramePhase::LateUpdate, 10, [&] { log.push_back("10 second"); }));
  bool added = false;
  ids.push_back(World::AddHook(FramePhase::LateUpdate, 3, [&] {
    log.push_back("3");
    if (added) return;
    added = true;
    // One placed before the running hook waits for the next frame; one after it runs now.
    ids.push_back(World::AddHook(FramePhase::LateUpdate, 1, [&] { log.push_back("1 (added)"); }));
    ids.push_back(World::AddHook(FramePhase::LateUpdate, 20, [&] { log.push_back("20 (added)"); }));
  }));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"-5", "3", "10 first", "10 second", "20 (added)"}));
  log.clear();
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"-5", "1 (added)", "3", "10 first", "10 second", "20 (added)"}));
  const size_t before = World::HookCount(FramePhase::LateUpdate);
  for (int id : ids) World::RemoveHook(id);
  EXPECT_EQ(World::HookCount(FramePhase::LateUpdate), before - ids.size());
}

TEST_F(FrameTest, TheEngineRegistersItsHooksOncePerProcess) {
  // The test environment registered the engine, as the host does.
  ASSERT_TRUE(Libraries::IsRegistered("engine"));
  const size_t input = World::HookCount(FramePhase::Input);
  const size_t late = World::HookCount(FramePhase::LateUpdate);
  EXPECT_EQ(input, 4u);  // input, UI pointer events, audio, particles
  EXPECT_EQ(late, 1u);   // canvases
  EngineLibrary::Register();  // a second call adds nothing
  EXPECT_EQ(World::HookCount(FramePhase::Input), input);
  World::Reset();  // hooks stay across world resets
  EXPECT_EQ(World::HookCount(FramePhase::Input), input);
  EXPECT_EQ(World::HookCount(FramePhase::LateUpdate), late);
}

}  // namespace

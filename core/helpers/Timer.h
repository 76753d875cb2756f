#pragma once
// A countdown in one-second steps, hosted by a routine on an owner behaviour. The first step runs
// inside Start: Start(3) raises OnUpdate(2 s) and OnStart(2 s) at once, OnUpdate(1 s) and
// OnUpdate(0) one and two seconds later, and OnComplete(0) after three seconds.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TimeSpan.h"

namespace Core::Helpers {

class Timer {
 public:
  /// Each with the timer and the remaining time.
  engine::Event<Timer&, engine::TimeSpan> OnStart;
  engine::Event<Timer&, engine::TimeSpan> OnUpdate;
  engine::Event<Timer&, engine::TimeSpan> OnComplete;

  /// `owner` hosts the countdown routine; with none it runs on the shared routine runner.
  explicit Timer(engine::Behaviour* owner);
  virtual ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// False, changing nothing, while a run is in progress or when the owner no longer exists.
  virtual bool Start(int timeInSeconds, bool ignoreTimeScale);
  /// Stops the countdown; raises nothing.
  virtual void Stop();
  /// Stops, then raises OnComplete with the remaining time.
  virtual void Complete();
  virtual void AddTime(int timeInSeconds);
  virtual void RemoveTime(int timeInSeconds);
  /// 1 - remaining / total (1 when the run has no length).
  virtual float GetRelativeProgress();

  /// Remaining / total in seconds, clamped to [0, 1]; 0 when the run has no length.
  float InversedNormalizedProgress() const;
  float NormalizedProgress() const { return 1.0f - InversedNormalizedProgress(); }
  engine::TimeSpan RemainTime() const { return remainTime; }
  /// A run is in progress (a countdown whose owner was destroyed has ended).
  bool IsWork() const;

 protected:
  void SetIsWork(bool value) { isWork = value; }

  engine::TimeSpan totalTime;
  engine::TimeSpan remainTime;
  const engine::TimeSpan oneSecond = engine::TimeSpan::FromSeconds(1);
  engine::Ref<engine::Behaviour> owner;
  engine::RoutineHandle timerRoutine;

 private:
  engine::Routine Countdown(bool ignoreTimeScale, uint64_t run);

  bool isWork = false;
  bool starting = false;  // inside Start, before the routine's handle is known
  uint64_t runId = 0;     // changes with every Start and Stop, ending older countdowns
};

}  // namespace Core::Helpers

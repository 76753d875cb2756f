/*
 * Runs a countdown as a coroutine that lowers the remaining time by one second per step and raises
 * OnUpdate. Start, Stop and the coroutine share a run number, and a countdown whose number is out
 * of date ends itself. Completion goes through the virtual Complete, so a derived timer can act
 * first.
 */
#include "core/helpers/Timer.h"

#include <algorithm>

#include "core/services/CoroutineRunner.h"
#include "platform/engine/Debug.h"

namespace Core::Helpers {

using engine::TimeSpan;

Timer::Timer(engine::Behaviour* owner) : owner(owner) {}

Timer::~Timer() { engine::StopRoutine(timerRoutine); }

// The first step runs before timerRoutine is assigned, so the starting flag stands in for the
// handle during that time.
bool Timer::IsWork() const { return isWork && (starting || engine::IsRunning(timerRoutine)); }

bool Timer::Start(int timeInSeconds, bool ignoreTimeScale) {
  if (IsWork()) return false;
  if (owner.WasSet() && !owner) {
    engine::Debug::LogError("Timer: its owner no longer exists; the countdown is not started.");
    return false;
  }
  isWork = true;
  totalTime = remainTime = TimeSpan::FromSeconds(timeInSeconds);
  const uint64_t run = ++runId;
  starting = true;
  timerRoutine = Core::Infrastructure::CoroutineRunner::StartRoutine(Countdown(ignoreTimeScale, run), owner.Get());
  starting = false;
  // With a length of 0 the run completes inside StartRoutine, so OnComplete comes before OnStart.
  OnStart(*this, remainTime);
  return true;
}

engine::Routine Timer::Countdown(bool ignoreTimeScale, uint64_t run) {
  while (true) {
    if (remainTime <= TimeSpan::Zero) {
      Complete();
      co_return;
    }
    remainTime -= oneSecond;
    if (remainTime <= TimeSpan::Zero) remainTime = TimeSpan::Zero;
    OnUpdate(*this, remainTime);
    if (run != runId) co_return;  // stopped or restarted by a listener
    if (ignoreTimeScale) {
      co_await engine::WaitForSecondsRealtime(1);
    } else {
      co_await engine::WaitForSeconds(1);
    }
  }
}

void Timer::Stop() {
  // A listener may call this from OnUpdate; the changed number makes that countdown return instead
  // of waiting for another step.
  ++runId;
  engine::StopRoutine(timerRoutine);  // safe from inside the countdown itself
  timerRoutine = {};
  isWork = false;
}

void Timer::Complete() {
  Stop();
  OnComplete(*this, remainTime);
}

void Timer::AddTime(int timeInSeconds) { remainTime += TimeSpan::FromSeconds(timeInSeconds); }

void Timer::RemoveTime(int timeInSeconds) { remainTime -= TimeSpan::FromSeconds(timeInSeconds); }

float Timer::GetRelativeProgress() {
  // Avoids dividing by zero; a run without length counts as fully elapsed.
  if (totalTime.Ticks() == 0) return 1.0f;
  return 1.0f - static_cast<float>(static_cast<double>(remainTime.Ticks()) / static_cast<double>(totalTime.Ticks()));
}

float Timer::InversedNormalizedProgress() const {
  if (totalTime.Ticks() == 0) return 0.0f;
  return std::clamp(static_cast<float>(remainTime.TotalSeconds() / totalTime.TotalSeconds()), 0.0f, 1.0f);
}

}  // namespace Core::Helpers

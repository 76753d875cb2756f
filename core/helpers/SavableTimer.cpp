/*
 * Keeps a countdown in step with a saved record of wall-clock start and end ticks. The record
 * decides how much time is left, while the base timer only ticks and raises events. Each change to
 * the record is saved before the base countdown is started or completed, so listeners run against
 * a record that is already stored.
 */
#include "core/helpers/SavableTimer.h"

#include <algorithm>
#include <limits>

#include "core/saves/SaveLoadSystem.h"
#include "platform/engine/Time.h"

using Core::Infrastructure::Saves::SaveLoadSystem;
using engine::TimeSpan;

SavableTimer::SavableTimer(engine::Behaviour* owner, std::string key)
    : Timer(owner), uniqueID(std::move(key)), saveData(SaveLoadSystem::Load<SaveData>(uniqueID)) {}

bool SavableTimer::HasProgress() const { return HasOpenRun(); }

bool SavableTimer::IsCompleted() const { return RemainingSeconds() <= 0; }

int64_t SavableTimer::RemainingSeconds() const {
  const int64_t now = engine::WallClock::LocalNowTicks();
  const int64_t left = (saveData.endDateTimeTicks - now) / TimeSpan::TicksPerSecond;
  const int64_t length = (saveData.endDateTimeTicks - saveData.startDateTimeTicks) / TimeSpan::TicksPerSecond;
  // If a 100 s run has just begun and the clock goes back an hour, left is 3700 but the result is
  // 100.
  return std::min(left, std::max<int64_t>(length, 0));
}

void SavableTimer::Resume() {
  const int64_t left = RemainingSeconds();
  if (left <= 0) {
    Complete();
  } else {
    Start(static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max())), true);
  }
}

bool SavableTimer::Start(int timeInSeconds, bool ignoreTimeScale) {
  // Refused by the countdown (a run in progress, or an owner that is gone): the record is kept.
  if (IsWork() || (owner.WasSet() && !owner)) return Timer::Start(timeInSeconds, ignoreTimeScale);
  int seconds = timeInSeconds;
  if (HasOpenRun()) {
    // An open run ignores timeInSeconds: the countdown gets what the record has left, with 0 for
    // an end already passed.
    seconds = static_cast<int>(std::clamp<int64_t>(RemainingSeconds(), 0, std::numeric_limits<int>::max()));
  } else {
    const int64_t now = engine::WallClock::LocalNowTicks();
    saveData.startDateTimeTicks = now;
    saveData.endDateTimeTicks = saveData.predictedEndDateTimeTicks =
        now + static_cast<int64_t>(timeInSeconds) * TimeSpan::TicksPerSecond;
  }
  saveData.isCompleted = false;
  Save();
  // A run with nothing left completes inside Timer::Start, which saves the completion last.
  return Timer::Start(seconds, ignoreTimeScale);
}

void SavableTimer::Complete() {
  saveData.isCompleted = true;
  // Saved before OnComplete is raised, so a listener that calls Start finds no open run and begins
  // a new one.
  Save();
  Timer::Complete();
}

void SavableTimer::AddTime(int timeInSeconds) { MoveEnd(timeInSeconds); }

void SavableTimer::RemoveTime(int timeInSeconds) { MoveEnd(-static_cast<int64_t>(timeInSeconds)); }

void SavableTimer::MoveEnd(int64_t seconds) {
  if (!IsWork()) return;
  saveData.endDateTimeTicks += seconds * TimeSpan::TicksPerSecond;
  Save();
  // Start refuses while a countdown is running, so it must be stopped before Resume can start one
  // with the new length.
  Stop();
  Resume();
}

float SavableTimer::GetRelativeProgress() {
  if (remainTime.Ticks() == 0) return 0.0f;
  const double minute = static_cast<double>(TimeSpan::TicksPerMinute);
  const double planned = (saveData.predictedEndDateTimeTicks - saveData.startDateTimeTicks) / minute;
  const double actual = (saveData.endDateTimeTicks - saveData.startDateTimeTicks) / minute;
  if (actual <= 0) return 1.0f;
  const double removed = planned > 0 ? (planned - actual) / planned : 0.0;
  // Planned 10 min, cut to 6, with 3 left: 0.4 removed + 0.5 elapsed = 0.9. Added time makes the
  // removed part negative, hence the clamp.
  const double value = removed + (1.0 - remainTime.TotalMinutes() / actual);
  return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

void SavableTimer::Save() { SaveLoadSystem::Save(uniqueID, saveData); }

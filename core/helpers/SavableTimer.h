#pragma once
// A countdown whose end is kept as a wall-clock time in a saved record, so that it survives a
// restart of the application: construct it with the record's key, Resume() when HasProgress(),
// Start(seconds, true) to begin a new run.
#include <cstdint>
#include <string>

#include "core/helpers/Timer.h"

class SavableTimer : public Core::Helpers::Timer {
 public:
  /// The saved record (local wall-clock times in 100-ns ticks since year 1).
  struct SaveData {
    int64_t startDateTimeTicks = 0;
    /// 0: never started.
    int64_t endDateTimeTicks = 0;
    /// The end planned when the run started; not moved by AddTime or RemoveTime.
    int64_t predictedEndDateTimeTicks = 0;
    bool isCompleted = false;

    template <class V>
    void Fields(V& v) {
      v("startDateTimeTicks", startDateTimeTicks);
      v("endDateTimeTicks", endDateTimeTicks);
      v("predictedEndDateTimeTicks", predictedEndDateTimeTicks);
      v("isCompleted", isCompleted);
    }
  };

  std::string uniqueID;
  SaveData saveData;

  /// Loads the record under `uniqueID` (zeros and false when there is none).
  SavableTimer(engine::Behaviour* owner, std::string uniqueID);

  /// A run was started and not completed, whether or not its end has passed.
  bool HasProgress() const;
  /// The remaining wall-clock time is gone (a timer never started counts as completed).
  bool IsCompleted() const;
  /// Completes a run whose end has passed, else counts down what is left (in real time).
  void Resume();

  /// Begins a new run when the record holds none (an open run keeps its start and end, and the
  /// countdown follows its remaining time). Saves the record.
  bool Start(int timeInSeconds, bool ignoreTimeScale) override;
  /// Marks the record completed and saves it, then stops and raises OnComplete.
  void Complete() override;
  /// While running: moves the end later, saves and restarts the countdown.
  void AddTime(int timeInSeconds) override;
  /// While running: moves the end earlier, saves and restarts the countdown (or completes).
  void RemoveTime(int timeInSeconds) override;
  /// The elapsed part of the run plus the part removed, in [0, 1]; 0 when nothing remains.
  float GetRelativeProgress() override;

  /// Whole seconds from now to the end, truncated; never more than the run's own length (a clock
  /// set back cannot lengthen a run).
  int64_t RemainingSeconds() const;

 private:
  bool HasOpenRun() const { return !saveData.isCompleted && saveData.endDateTimeTicks > 0; }
  void MoveEnd(int64_t seconds);
  void Save();
};

#pragma once
// A tutorial chain: an ordered list of tasks, each with the id recorded when it completes. The
// scene's initialization queue calls ManualStart once (after every manual awake, so the screen
// providers are published). The controller loads its record (the key `uniqueID`, cloud flag
// on), runs the helpers on its own object, then resumes after the furthest recorded task: every
// task is initialised, every task before the resume point is replayed (CompleteTaskImmediately)
// and counts as complete, and the current task is started. A spotlight that a replayed show
// would put up is cancelled by the replayed hide that follows it (one never stays up without its
// hide); one whose hide lies at or after the resume point is shown once the replays are over. Each completion is recorded (unless
// the task has disableSaves), announced through OnTaskCompleted, and the next task starts, all
// inside the completing call, so tasks that finish at once advance the chain in one call chain.
//
// The record {"completeTasksID":["a","b"]} is a set: an id already held is not appended again,
// so the record never grows from one launch to the next. A record that cannot be read is
// logged and the chain starts from an empty one.
//
// Everything runs on the main thread; no time base (the chain advances on the events its tasks
// hear).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/ManualOwners.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "screens/tutorial/tasks/TaskBase.h"

namespace Core::TaskSystem {

class TaskController : public engine::Behaviour, public Core::Infrastructure::IManualStartOwner {
 public:
  static constexpr std::string_view TypeName = "Core.TaskSystem.TaskController";

  struct SaveTask {
    engine::Ref<TaskBase> task;
    std::string uniqueID;
    template <class V>
    void Fields(V& v) {
      v("task", task);
      v("uniqueID", uniqueID);
    }
  };

  struct SaveData {
    std::vector<std::string> completeTasksID;
    template <class V>
    void Fields(V& v) {
      v("completeTasksID", completeTasksID);
    }
    bool Has(const std::string& id) const;
  };

  bool isWork = true;
  std::string uniqueID;
  std::vector<SaveTask> tasks;

  /// Raised with the id of every task any controller completes (also with disableSaves).
  static inline engine::Event<const std::string&> OnTaskCompleted;

  void ManualStart() override;
  void OnDestroy() override;

  /// The task at nextTaskIndex, or none when the chain is empty or done.
  TaskBase* CurrentTask() const;
  const std::vector<SaveTask>& Tasks() const { return tasks; }
  int NextTaskIndex() const { return nextTaskIndex; }
  /// Tasks treated as complete in this run (replayed ones, then each completed one).
  const std::vector<TaskBase*>& CompletedTasks() const { return completedTasks; }
  const SaveData& Record() const { return saveData; }

  /// Whether the loaded record holds the id.
  bool HasSavedTask(const std::string& taskSaveID) const;
  /// Reads the record stored under `taskControllerID` afresh and tells whether it holds the id.
  static bool HasSavedTask(const std::string& taskControllerID, const std::string& taskSaveID);
  /// Loads the record when not loaded yet and records the id (once) and saves.
  void AddCompletedTask(const std::string& taskSaveID);
  void Save() const;
  /// Switches the chain off; it only stops a chain whose ManualStart has not passed its checks.
  void Disable() { isWork = false; }

  template <class V>
  void Fields(V& v) {
    v("isWork", isWork);
    v("uniqueID", uniqueID);
    v("tasks", tasks);
  }

 private:
  void Load();
  void StartNextTask();
  void TryStartCurrentTask();
  void OnRequirementCompleted(TaskRequirement* requirement);
  void OnTaskComplete(TaskBase* task);
  std::string IdOf(TaskBase* task) const;

  std::vector<TaskBase*> completedTasks;
  std::map<TaskBase*, std::string> tasksDictionary;
  SaveData saveData;
  int nextTaskIndex = 0;
  bool isLoaded = false;
  engine::Subscription currentTaskCompletion;
  engine::SubscriptionSet requirementCompletions;
};

}  // namespace Core::TaskSystem

#include "screens/tutorial/tasks/TaskController.h"

#include <algorithm>

#include "core/saves/SaveLoadSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "screens/tutorial/tasks/ITaskControllerHelper.h"
#include "screens/tutorial/tasks/catalogue/HideUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/ShowUnmaskScreenTask.h"

namespace Core::TaskSystem {

using Core::Infrastructure::Saves::SaveLoadSystem;

bool TaskController::SaveData::Has(const std::string& id) const {
  return std::find(completeTasksID.begin(), completeTasksID.end(), id) != completeTasksID.end();
}

TaskBase* TaskController::CurrentTask() const {
  if (nextTaskIndex < 0 || nextTaskIndex >= static_cast<int>(tasks.size())) return nullptr;
  return tasks[static_cast<size_t>(nextTaskIndex)].task.Get();
}

void TaskController::Load() {
  if (isLoaded) return;
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  isLoaded = true;
}

bool TaskController::HasSavedTask(const std::string& taskSaveID) const { return saveData.Has(taskSaveID); }

bool TaskController::HasSavedTask(const std::string& taskControllerID, const std::string& taskSaveID) {
  return SaveLoadSystem::Load<SaveData>(taskControllerID).Has(taskSaveID);
}

void TaskController::AddCompletedTask(const std::string& taskSaveID) {
  Load();
  // The record is a set: an id held already is not appended again (nor written again).
  if (saveData.Has(taskSaveID)) return;
  saveData.completeTasksID.push_back(taskSaveID);
  Save();
}

void TaskController::Save() const { SaveLoadSystem::Save(uniqueID, saveData, true); }

std::string TaskController::IdOf(TaskBase* task) const {
  auto it = tasksDictionary.find(task);
  return it == tasksDictionary.end() ? std::string() : it->second;
}

void TaskController::ManualStart() {
  if (!isWork) return;
  tasksDictionary.clear();
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i].task.Get() == nullptr) {
      // A chain with a hole cannot be resumed or run in order: it is invalid content.
      engine::Debug::LogError("Something wrong: tutorial chain '" + uniqueID + "' has no task at entry " +
                              std::to_string(i) + "; the chain does not run.");
      isWork = false;
      return;
    }
    tasksDictionary[tasks[i].task.Get()] = tasks[i].uniqueID;
  }
  Load();

  // Every helper runs, also after one has switched the chain off.
  for (const auto& c : gameObject()->AllComponents()) {
    if (c->IsDestroyed()) continue;
    if (auto* helper = dynamic_cast<ITaskControllerHelper*>(c.get())) helper->Execute(*this);
  }
  if (!isWork) return;

  nextTaskIndex = 0;
  for (int i = static_cast<int>(tasks.size()) - 1; i >= 0; --i) {
    if (saveData.Has(tasks[static_cast<size_t>(i)].uniqueID)) {
      nextTaskIndex = i + 1;
      break;
    }
  }

  // All Init()s first, then the replays in chain order: a replay may rely on a task after it
  // having been initialised.
  for (const SaveTask& entry : tasks) entry.task->Init();
  // A spotlight a replay would show is held back until the replays are over: when the hide
  // that follows it lies before the resume point too, the two cancel and nothing is shown, so
  // a replayed spotlight is never left up without its hide. One that is still held at the end
  // belongs to the step the chain resumes at and is shown then. While one is held, a later
  // replayed show is dropped (the provider would refuse it).
  Tasks::ShowUnmaskScreenTask* heldSpotlight = nullptr;
  for (int i = 0; i < nextTaskIndex; ++i) {
    TaskBase* task = tasks[static_cast<size_t>(i)].task.Get();
    if (task == nullptr) continue;
    completedTasks.push_back(task);
    if (auto* show = dynamic_cast<Tasks::ShowUnmaskScreenTask*>(task); show != nullptr && show->useCompleteImmediately) {
      if (heldSpotlight == nullptr) heldSpotlight = show;
      continue;
    }
    if (dynamic_cast<Tasks::HideUnmaskScreenTask*>(task) != nullptr && heldSpotlight != nullptr) {
      heldSpotlight = nullptr;
      continue;
    }
    task->CompleteTaskImmediately();
  }
  if (heldSpotlight != nullptr) heldSpotlight->CompleteTaskImmediately();

  if (nextTaskIndex < static_cast<int>(tasks.size())) StartNextTask();
}

void TaskController::StartNextTask() {
  TaskBase* task = CurrentTask();
  if (task == nullptr) return;
  currentTaskCompletion = task->SubscribeOnComplete([this](TaskBase* t) { OnTaskComplete(t); });
  std::vector<TaskRequirement*> open;
  if (task->IsPossibleToStartTask(open)) {
    task->StartTask();
    return;
  }
  requirementCompletions.Reset();
  for (TaskRequirement* r : open) {
    requirementCompletions.Add(r->SubscribeOnComplete([this](TaskRequirement* done) { OnRequirementCompleted(done); }));
  }
}

void TaskController::OnRequirementCompleted(TaskRequirement*) {
  TaskBase* task = CurrentTask();
  if (task == nullptr) return;
  std::vector<TaskRequirement*> open;
  if (!task->IsPossibleToStartTask(open)) return;
  requirementCompletions.Reset();
  task->StartTask();
}

void TaskController::OnTaskComplete(TaskBase* task) {
  // Only the current task is listened to; anything else (a task raising twice) is ignored.
  if (task == nullptr || task != CurrentTask()) return;
  currentTaskCompletion.Reset();
  const std::string id = IdOf(task);
  if (!task->disableSaves && !saveData.Has(id)) {
    saveData.completeTasksID.push_back(id);
    Save();
  }
  completedTasks.push_back(task);
  task->CompleteTask();
  OnTaskCompleted(id);
  // A listener of OnTaskCompleted may have destroyed the chain; the index moves on regardless,
  // and the next task starts only while the controller lives.
  ++nextTaskIndex;
  if (IsDestroyed()) return;
  if (nextTaskIndex < static_cast<int>(tasks.size())) StartNextTask();
}

void TaskController::OnDestroy() {
  currentTaskCompletion.Reset();
  requirementCompletions.Reset();
  for (const SaveTask& entry : tasks) {
    if (TaskBase* task = entry.task.Get()) task->ManualOnDestroy();
  }
}

}  // namespace Core::TaskSystem

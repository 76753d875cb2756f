/*
 * Completes at once when there is no unmask screen, otherwise at the next OnHide event.
 */
#include "screens/tutorial/tasks/catalogue/WaitUnmaskScreenHideTask.h"

#include "screens/tutorial/unmask/UnmaskUIProvider.h"

namespace Core::TaskSystem::Tasks {

void WaitUnmaskScreenHideTask::StartTask() {
  if (::Core::UnmaskUIProvider::UnmaskScreen() == nullptr) {
    OnComplete(this);
    return;
  }
  waiting = ::Core::UnmaskUIProvider::OnHide.Subscribe([this] { OnEvent(); });
}

void WaitUnmaskScreenHideTask::OnEvent() {
  // Dropped before completing, so a hide raised by a handler of OnComplete does not re-enter this
  // task.
  waiting.Reset();
  OnComplete(this);
}

void WaitUnmaskScreenHideTask::CompleteTask() { waiting.Reset(); }

void WaitUnmaskScreenHideTask::CompleteTaskImmediately() {}

void WaitUnmaskScreenHideTask::ManualOnDestroy() { waiting.Reset(); }

}  // namespace Core::TaskSystem::Tasks

/*
 * Reads the saved level for the availability tasks and compares it with a feature's threshold.
 */
#include "screens/tutorial/tasks/catalogue/TaskLevelTest.h"

#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "platform/engine/Debug.h"

namespace Core::TaskSystem::Tasks {

using ::Infrastructure::Services::PersistentData;
using ::Infrastructure::Services::Service;

int CurrentSavedLevel() {
  // Has is tested first, so Get runs only when the service is registered.
  if (!Service::Has<PersistentData>() || Service::Get<PersistentData>().general == nullptr) {
    engine::Debug::LogError("Something wrong: a tutorial task needs the saved level, but the persistent data is not running.");
    // With this fallback, a threshold of 0 counts as reached and a threshold of 1 does not.
    return 1;
  }
  return Service::Get<PersistentData>().general->gameLevelIndex.value();
}

// Strict comparison: a threshold of 5 is first passed at level 6.
bool IsLevelReached(int availableAfterLevel) { return CurrentSavedLevel() > availableAfterLevel; }

}  // namespace Core::TaskSystem::Tasks

/*
 * Answers true while the talent service's remote configuration has isTutorialEnabled false, read
 * at each call.
 */
#include "screens/tutorial/tasks/helpers/TalentsTutorialDisabledTasksHelperCondition.h"

#include "meta/talents/TalentService.h"

namespace Core::TaskSystem::Tasks {

bool TalentsTutorialDisabledTasksHelperCondition::IsComplete() { return !TalentService::Remote().isTutorialEnabled; }

}  // namespace Core::TaskSystem::Tasks

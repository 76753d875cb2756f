/*
 * Inverts the shop service's remote isTutorialEnabled flag, so a disabled tutorial reads as
 * complete.
 */
#include "screens/tutorial/tasks/helpers/ShopTutorialDisabledTasksHelperCondition.h"

#include "meta/shop/ShopService.h"

namespace Core::TaskSystem::Tasks {

bool ShopTutorialDisabledTasksHelperCondition::IsComplete() { return !ShopService::Remote().isTutorialEnabled; }

}  // namespace Core::TaskSystem::Tasks

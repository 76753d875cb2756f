/*
 * Makes the chain's controller, its helpers and conditions, and the concrete tasks known to the
 * engine's type registry, one call per class in a single function. The controller holds its steps
 * as TaskBase references and drives them through virtual calls, naming only the spotlight show and
 * hide classes itself, so the concrete classes are gathered here instead. Adding a class takes two
 * edits: its header among the includes and its line in the function. The abstract TaskBase and
 * TaskRequirement have no line.
 */
#include "screens/tutorial/tasks/TaskSystemTypes.h"

#include "screens/tutorial/tasks/TaskController.h"
#include "screens/tutorial/tasks/catalogue/HideUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/InventoryAddResourcesToUpgradeItemTask.h"
#include "screens/tutorial/tasks/catalogue/InventoryCheckAnyItemTask.h"
#include "screens/tutorial/tasks/catalogue/InventoryShowUnlockScreenTask.h"
#include "screens/tutorial/tasks/catalogue/ShopEnableScrollTask.h"
#include "screens/tutorial/tasks/catalogue/ShopScrollNormalizedPositionTask.h"
#include "screens/tutorial/tasks/catalogue/ShopSetFreeLootboxTask.h"
#include "screens/tutorial/tasks/catalogue/ShopShowUnlockScreen.h"
#include "screens/tutorial/tasks/catalogue/ShowUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/TalentsAddResourcesToBuyTask.h"
#include "screens/tutorial/tasks/catalogue/TalentsShowUnlockScreenTask.h"
#include "screens/tutorial/tasks/catalogue/TalentsTabEnableScrollTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryAvailableTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryHideTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryItemEquipTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryItemMergeTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryItemPanelHideTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryItemPanelShowTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryItemUpgradeTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryMergeCompleteTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryShowTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryUnlockTask.h"
#include "screens/tutorial/tasks/catalogue/WaitLootboxScreenHideTask.h"
#include "screens/tutorial/tasks/catalogue/WaitLootboxShowTask.h"
#include "screens/tutorial/tasks/catalogue/WaitMainMenuSpawnTask.h"
#include "screens/tutorial/tasks/catalogue/WaitOtherTaskCompleteTask.h"
#include "screens/tutorial/tasks/catalogue/WaitPlayButtonClickTask.h"
#include "screens/tutorial/tasks/catalogue/WaitPlayButtonClickedTask.h"
#include "screens/tutorial/tasks/catalogue/WaitShopAvailableTask.h"
#include "screens/tutorial/tasks/catalogue/WaitShopShowTask.h"
#include "screens/tutorial/tasks/catalogue/WaitShopUnlockTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsAvailableTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsPurchaseTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsTabHideTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsTabShowTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsUnlockTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsViewSelectedTask.h"
#include "screens/tutorial/tasks/catalogue/WaitUnmaskScreenHideTask.h"
#include "screens/tutorial/tasks/helpers/DisableTasksHelper.h"
#include "screens/tutorial/tasks/helpers/InventoryTutorialDisabledTasksHelperCondition.h"
#include "screens/tutorial/tasks/helpers/LinkTasksHelper.h"
#include "screens/tutorial/tasks/helpers/ShopTutorialDisabledTasksHelperCondition.h"
#include "screens/tutorial/tasks/helpers/TalentsTutorialDisabledTasksHelperCondition.h"
#include "platform/engine/TypeRegistry.h"

namespace Core::TaskSystem {

// A misspelt class fails to compile, but one left out altogether still builds, so the list has to
// be checked by eye. The tasks stand in the same order as their includes, which makes a gap easy
// to spot. Nothing here guards against a second call: it would run every registration again.
void RegisterTaskSystemTypes() {
  using engine::TypeRegistry;
  // The nested SaveTask and SaveData are plain structs with their own Fields, not components, so
  // they get no line.
  TypeRegistry::RegisterComponent<Core::TaskSystem::TaskController>();
  // The controller finds helpers by casting the components on its own object to
  // ITaskControllerHelper. It runs them after loading the record and before choosing the resume
  // point, so a helper can still switch the chain off, and an id it adds through AddCompletedTask
  // moves that point.
  TypeRegistry::RegisterComponent<Core::TaskSystem::Helpers::DisableTasksHelper>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Helpers::LinkTasksHelper>();
  // The three conditions are declared in the Tasks namespace although their headers sit in the
  // helpers directory.
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::InventoryTutorialDisabledTasksHelperCondition>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::ShopTutorialDisabledTasksHelperCondition>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::TalentsTutorialDisabledTasksHelperCondition>();
  // ManualStart also recognises this class by dynamic_cast. With a show at index 1 and this task
  // at index 2, both before a resume index of 3, the two cancel and neither is replayed.
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::HideUnmaskScreenTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::InventoryAddResourcesToUpgradeItemTask>();
  // The leading :: marks a class declared in the global namespace. Its TypeName carries no
  // namespace prefix either, so moving such a class into Tasks means changing this line and its
  // TypeName together.
  TypeRegistry::RegisterComponent<::InventoryCheckAnyItemTask>();
  TypeRegistry::RegisterComponent<::InventoryShowUnlockScreenTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::ShopEnableScrollTask>();
  // Unlike tasks that finish inside StartTask, this one normally completes from a scroll callback,
  // so the chain may pause on it.
  TypeRegistry::RegisterComponent<::ShopScrollNormalizedPositionTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::ShopSetFreeLootboxTask>();
  TypeRegistry::RegisterComponent<::ShopShowUnlockScreen>();
  // Held back during a replay only when useCompleteImmediately is set. With this task at index 1
  // and a resume index of 2, no hide follows it in the replay, so it is shown after the loop and
  // before task 2 starts.
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::ShowUnmaskScreenTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::TalentsAddResourcesToBuyTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::TalentsShowUnlockScreenTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::TalentsTabEnableScrollTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitInventoryAvailableTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitInventoryHideTask>();
  TypeRegistry::RegisterComponent<::WaitInventoryItemEquipTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitInventoryItemMergeTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitInventoryItemPanelHideTask>();
  TypeRegistry::RegisterComponent<::WaitInventoryItemPanelShowTask>();
  TypeRegistry::RegisterComponent<::WaitInventoryItemUpgradeTask>();
  TypeRegistry::RegisterComponent<::WaitInventoryMergeCompleteTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitInventoryShowTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitInventoryUnlockTask>();
  TypeRegistry::RegisterComponent<::WaitLootboxScreenHideTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitLootboxShowTask>();
  TypeRegistry::RegisterComponent<::WaitMainMenuSpawnTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitOtherTaskCompleteTask>();
  // This class and WaitPlayButtonClickedTask on the next line differ only by "ed" in the name;
  // they are separate types and both need their line.
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitPlayButtonClickTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitPlayButtonClickedTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitShopAvailableTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitShopShowTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitShopUnlockTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitTalentsAvailableTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitTalentsPurchaseTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitTalentsTabHideTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitTalentsTabShowTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitTalentsUnlockTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitTalentsViewSelectedTask>();
  TypeRegistry::RegisterComponent<Core::TaskSystem::Tasks::WaitUnmaskScreenHideTask>();
}

}  // namespace Core::TaskSystem

// The shipped tutorial chains as content: every chain loads without an error, its entries name
// tasks with distinct ids, its spotlights name a target provider, no step would show an unlock
// pop-up or a spotlight again when a done chain is replayed, and the first stage of every level
// starts the chains after the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "screens/tutorial/tasks/TaskController.h"
#include "screens/tutorial/tasks/catalogue/InventoryShowUnlockScreenTask.h"
#include "screens/tutorial/tasks/catalogue/ShopEnableScrollTask.h"
#include "screens/tutorial/tasks/catalogue/ShopScrollNormalizedPositionTask.h"
#include "screens/tutorial/tasks/catalogue/ShopSetFreeLootboxTask.h"
#include "screens/tutorial/tasks/catalogue/ShopShowUnlockScreen.h"
#include "screens/tutorial/tasks/catalogue/ShowUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/TalentsShowUnlockScreenTask.h"
#include "screens/tutorial/tasks/catalogue/TalentsTabEnableScrollTask.h"
#include "screens/tutorial/tasks/helpers/DisableTasksHelper.h"

namespace {

using Core::TaskSystem::TaskController;
using namespace Core::TaskSystem::Tasks;

// Checks the tutorial data without playing it. The first test loads each chain prefab and inspects
// its controller, helper and task entries, and ReplaysSomething tells it whether a task would act
// again on replay. The second reads the scene files as raw JSON and compares the order of the
// start queue with the prefabs placed in the scene. Both take their chain names from this list or
// repeat them, so a new chain has to be added here and to the scene table below.
const std::vector<std::string> Chains = {"Level1Opening", "TalentsIntroduction", "InventoryIntroduction",
                                         "ShopIntroduction"};

/// The replay switch of the tasks that have one and act on a screen or show something.
bool ReplaysSomething(Core::TaskSystem::TaskBase* t) {
  // Each type is tested by its own cast because the switch is read from the concrete class.
  if (auto* x = dynamic_cast<::InventoryShowUnlockScreenTask*>(t)) return x->useCompleteImmediately;
  if (auto* x = dynamic_cast<::ShopShowUnlockScreen*>(t)) return x->useCompleteImmediately;
  if (auto* x = dynamic_cast<TalentsShowUnlockScreenTask*>(t)) return x->useCompleteImmediately;
  if (auto* x = dynamic_cast<ShowUnmaskScreenTask*>(t)) return x->useCompleteImmediately;
  if (auto* x = dynamic_cast<ShopEnableScrollTask*>(t)) return x->useCompleteImmediately;
  if (auto* x = dynamic_cast<TalentsTabEnableScrollTask*>(t)) return x->useCompleteImmediately;
  if (auto* x = dynamic_cast<ShopSetFreeLootboxTask*>(t)) return x->useCompleteImmediately;
  if (auto* x = dynamic_cast<::ShopScrollNormalizedPositionTask*>(t)) return x->useCompleteImmediately;
  // A type not listed above counts as replaying nothing. A new task type with such a switch needs
  // its own line here, or the content test will pass it unchecked.
  return false;
}

TEST(TutorialChainContent, EveryChainLoadsWithDistinctIdsSpotlightTargetsAndNothingReplayed) {
  std::set<std::string> keys;
  for (const std::string& name : Chains) {
    SCOPED_TRACE(name);
    // Clears what earlier chains logged, so an error found below belongs to this prefab.
    engine::Debug::ClearCapture();
    engine::GameObject* prefab = engine::ContentLoader::LoadPrefab("prefabs/ui/tutorial/" + name);
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(engine::Debug::Texts(engine::LogType::Error).empty())
        << engine::Debug::Texts(engine::LogType::Error).front();
    auto* controller = prefab->GetComponent<TaskController>();
    ASSERT_NE(controller, nullptr);
    // `keys` lives across the loop, so a uniqueID shared by two chains fails at the second one.
    // With a shared key, finishing tasks in one chain would change where the other resumes.
    EXPECT_TRUE(keys.insert(controller->uniqueID).second) << "each chain has its own record";
    // rfind with position 0 can match only at the start, so this is a prefix test; "my_tutorial_x"
    // gives npos and fails.
    EXPECT_EQ(controller->uniqueID.rfind("tutorial_", 0), 0u);
    // The opening chain is the one exempt from having a disable helper.
    if (name != "Level1Opening") {
      auto* helper = prefab->GetComponent<Core::TaskSystem::Helpers::DisableTasksHelper>();
      ASSERT_NE(helper, nullptr) << "the remote switch can turn the chain off";
      EXPECT_NE(helper->condition.Get(), nullptr);
    }
    std::set<std::string> ids;
    // Catches one task object listed under two different ids, which the id check alone would let
    // through.
    std::set<const void*> tasks;
    // Without this, an empty chain would pass, because the loop below would check nothing.
    ASSERT_FALSE(controller->tasks.empty());
    for (const TaskController::SaveTask& entry : controller->tasks) {
      // Fatal on failure, since the checks below use the task pointer.
      ASSERT_NE(entry.task.Get(), nullptr) << entry.uniqueID;
      EXPECT_TRUE(ids.insert(entry.uniqueID).second) << entry.uniqueID;
      EXPECT_TRUE(tasks.insert(entry.task.Get()).second) << entry.uniqueID;
      EXPECT_FALSE(ReplaysSomething(entry.task.Get())) << entry.uniqueID;
      if (auto* show = dynamic_cast<ShowUnmaskScreenTask*>(entry.task.Get())) {
        EXPECT_TRUE(show->settings.withTargetProvider) << entry.uniqueID;
        EXPECT_NE(show->settings.targetProvider.Get(), nullptr) << entry.uniqueID;
        // An unrecorded spotlight leaves the resume point at or before itself until a later task
        // is recorded.
        EXPECT_TRUE(show->disableSaves) << entry.uniqueID << ": a restart shows the spotlight again";
      }
    }
  }
}

TEST(TutorialChainContent, TheFirstStageOfEveryLevelStartsTheChainsAfterTheMenu) {
  struct SceneChains {
    std::string scene;
    std::vector<std::string> chains;
  };
  // Only the first level lists the opening chain; the other two expect the three introductions.
  const std::vector<SceneChains> scenes = {
      {"Level1_Stage1", Chains},
      {"Level2_Stage1", {"TalentsIntroduction", "InventoryIntroduction", "ShopIntroduction"}},
      {"Level3_Stage1", {"TalentsIntroduction", "InventoryIntroduction", "ShopIntroduction"}}};
  for (const SceneChains& s : scenes) {
    SCOPED_TRACE(s.scene);
    std::optional<engine::JsonValue> json = engine::ContentLoader::ReadJson("scenes/" + s.scene + ".json");
    ASSERT_TRUE(json.has_value());
    std::vector<std::string> started, placed;
    for (const auto& object : (*json)["objects"]) {
      // Collects the prefabs placed in the scene, separately from the start queue: a chain must
      // appear in both, as a queue entry alone places no object.
      if (object.contains("$prefab")) placed.push_back(object["$prefab"].get<std::string>());
      // Objects without components yield an empty array here and are passed over.
      for (const auto& c : object.value("components", engine::JsonValue::array()))
        if (c.value("$type", "") == "Core.Infrastructure.InitializationQueue")
          for (const auto& r : c["manualStartOwnersEditor"]) started.push_back(r["$ref"].get<std::string>());
    }
    auto menu = std::find(started.begin(), started.end(), "Menu");
    // Fatal on failure, because without a menu entry there is no position to compare the chains
    // with.
    ASSERT_NE(menu, started.end());
    for (const std::string& chain : s.chains) {
      auto at = std::find(started.begin(), started.end(), chain);
      EXPECT_NE(at, started.end()) << chain;
      // Compares positions in `started`: with {"Menu", "ShopIntroduction"} the chain at 1 lies
      // after the menu at 0. A chain that is absent gives end(), which also compares greater, so
      // the check above is needed to catch it. The order among the chains themselves is not
      // tested.
      EXPECT_GT(at, menu) << chain << " starts after the menu is up";
      EXPECT_NE(std::find(placed.begin(), placed.end(), "prefabs/ui/tutorial/" + chain), placed.end()) << chain;
    }
  }
}

}  // namespace

// The catalogue's tasks on the shipped services and screens: top-ups, waits that pass at once or
// listen, the level test of the availability waits, another chain's progress, the spotlight
// tasks, and tasks whose screen is missing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "meta/currencies/ResourcesData.h"
#include "meta/inventory/InventoryService.h"
#include "meta/inventory/ui/InventoryUIProvider.h"
#include "meta/shop/ShopService.h"
#include "meta/talents/TalentService.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/shop/ShopUIProvider.h"
#include "screens/tutorial/tasks/TaskController.h"
#include "screens/tutorial/tasks/catalogue/HideUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/InventoryAddResourcesToUpgradeItemTask.h"
#include "screens/tutorial/tasks/catalogue/InventoryCheckAnyItemTask.h"
#include "screens/tutorial/tasks/catalogue/ShopEnableScrollTask.h"
#include "screens/tutorial/tasks/catalogue/ShopScrollNormalizedPositionTask.h"
#include "screens/tutorial/tasks/catalogue/ShopSetFreeLootboxTask.h"
#include "screens/tutorial/tasks/catalogue/ShowUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/TalentsAddResourcesToBuyTask.h"
#include "screens/tutorial/tasks/catalogue/TalentsTabEnableScrollTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryAvailableTask.h"
#include "screens/tutorial/tasks/catalogue/WaitInventoryShowTask.h"
#include "screens/tutorial/tasks/catalogue/WaitOtherTaskCompleteTask.h"
#include "screens/tutorial/tasks/catalogue/WaitPlayButtonClickTask.h"
#include "screens/tutorial/tasks/catalogue/WaitPlayButtonClickedTask.h"
#include "screens/tutorial/tasks/catalogue/WaitShopAvailableTask.h"
#include "screens/tutorial/tasks/catalogue/WaitShopUnlockTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsAvailableTask.h"
#include "screens/tutorial/tasks/catalogue/WaitTalentsViewSelectedTask.h"
#include "screens/tutorial/tasks/catalogue/WaitUnmaskScreenHideTask.h"
#include "screens/tutorial/unmask/PlayButtonTargetProvider.h"
#include "screens/tutorial/unmask/UnmaskUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::TaskSystem::TaskBase;
using Core::TaskSystem::TaskController;
using Core::InventorySystem::Inventory::InventoryItem;
using Core::InventorySystem::Inventory::InventoryRarity;
using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Core::MainMenu::MenuUIProvider;
using Core::Shop::ShopUIProvider;
using Infrastructure::Services::Service;

// `completed` is one counter shared by all tasks a test makes, so the expected numbers are running
// totals unless the test sets it back to 0.
class TaskCatalogue : public screenstest::ScreensFixture {
 protected:
  /// A task of type T on a new object, with a completion counter.
  template <class T>
  T* Make() {
    engine::GameObject* go = engine::GameObject::Create(std::string(T::TypeName));
    T* t = go->AddComponent<T>();
    // The callback writes to this fixture's counter. The set is declared after `completed`, and
    // members are destroyed in reverse order, so it goes before the counter does.
    subscriptions.Add(t->SubscribeOnComplete([this](TaskBase*) { ++completed; }));
    return t;
  }

  ResourcesData& Resources() { return Service::Get<ResourcesData>(); }
  // Call it after Boot, as the tests here do. The cast gives null both for a missing asset and for
  // one without the manual-awake interface, and the failure then names the path.
  void AwakeProviders() {
    for (const char* path : {"data/ui/MenuUIProvider", "data/ui/InventoryUIProvider", "data/ui/ShopUIProvider",
                             "data/tutorial/unmask/UnmaskUIProvider"}) {
      auto* owner = dynamic_cast<Core::Infrastructure::IManualAwakeOwner*>(engine::ContentLoader::LoadAsset(path));
      ASSERT_NE(owner, nullptr) << path;
      owner->ManualAwake();
    }
  }
  // Looks at the newest error only, so call it straight after the task under test; an older error
  // with the same text does not count. The empty check comes first because back() on an empty
  // vector is undefined.
  static bool LastErrorHas(const std::string& text) {
    auto errors = engine::Debug::Texts(engine::LogType::Error);
    return !errors.empty() && errors.back().find(text) != std::string::npos;
  }

  int completed = 0;
  engine::SubscriptionSet subscriptions;
};

// The check leaves the inventory's grid (its armour tab, which opens first) a card for the
// tutorial to point at: an empty inventory gets a common item, and one whose armour is all
// equipped (or that holds only weapons) gets a common armour item; otherwise nothing is added.
TEST_F(TaskCatalogue, CheckAnyItemLeavesTheGridACardToPointAt) {
  Boot(3);
  using Core::InventorySystem::Inventory::InventoryItem;
  using Core::InventorySystem::Inventory::InventoryItemType;
  // Gives the id of the first matching template, or an empty string if there is none, which the
  // assertions below catch. The extra Weapon test matters only when armour is not wanted: it keeps
  // out types that are neither armour nor weapon.
  auto firstOf = [](bool armour) {
    for (const auto* data : InventoryService::InventoryData()->allItemsData)
      if (data != nullptr && Core::InventorySystem::Inventory::IsArmourType(data->type) == armour &&
          (armour || data->type == InventoryItemType::Weapon))
        return data->id;
    return std::string();
  };
  // The uniqueID is read after the item has gone through AddItem; the "armour equipped" case
  // passes it on to EquipItem.
  auto add = [](const std::string& id) {
    InventoryItem item(id, "", 1, InventoryRarity::Common);
    InventoryService::AddItem(item);
    return item.uniqueID;
  };
  // Counts the cards the armour tab can offer: armour items that are not equipped. Each true
  // condition adds 1 to the sum.
  auto gridCards = [] {
    int n = 0;
    for (const InventoryItem& item : InventoryService::GetAllItems())
      n += Core::InventorySystem::Inventory::IsArmourType(item.itemType()) && !InventoryService::HasEquippedItem(item.uniqueID);
    return n;
  };
  const std::string armour = firstOf(true), weapon = firstOf(false);
  ASSERT_FALSE(armour.empty());
  ASSERT_FALSE(weapon.empty());
  struct Case {
    const char* what;
    std::function<void()> setUp;
    bool adds;
  };
  // The set-ups capture the locals above by reference and run only inside the loop below, while
  // those are alive. `adds` says whether the first check has to add an item.
  const std::vector<Case> cases = {
      {"empty", [] {}, true},
      {"armour equipped", [&] { InventoryService::EquipItem(add(armour), false); }, true},
      {"a weapon only", [&] { add(weapon); }, true},
      {"an unequipped armour item", [&] { add(armour); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InventoryService::GetAllItems().clear();
    c.setUp();
    // Taken after the set-up, so that only what the task adds counts as growth.
    const size_t before = InventoryService::GetAllItems().size();
    Make<InventoryCheckAnyItemTask>()->StartTask();
    EXPECT_EQ(InventoryService::GetAllItems().size() > before, c.adds);
    EXPECT_GE(gridCards(), 1);
    // Visits just the items the task added, which relies on new items going to the end of the
    // list. If nothing was added the loop does not run.
    for (size_t i = before; i < InventoryService::GetAllItems().size(); ++i)
      EXPECT_EQ(InventoryService::GetAllItems()[i].rarity, InventoryRarity::Common);
    const size_t after = InventoryService::GetAllItems().size();
    Make<InventoryCheckAnyItemTask>()->StartTask();  // a second check adds nothing
    EXPECT_EQ(InventoryService::GetAllItems().size(), after);
  }
  // Four cases with two checks each: a task completes whether or not it had to add an item.
  EXPECT_EQ(completed, 8);
}

TEST_F(TaskCatalogue, UpgradeTopUpAddsWhatTheFirstItemsCostLacks) {
  Boot(3);
  InventoryService::GetAllItems().clear();
  // Empty inventory: nothing added, still complete.
  std::vector<std::string> places;
  std::vector<float> amounts;
  // The handle stays in a local for the whole test, so each top-up is recorded. The SetValue calls
  // below must not raise this event, or the expected count of 1 would be wrong.
  engine::Subscription added = Resources().OnValueAdded.Subscribe(
      [&](ConsumableType, float value, const std::string& place) {
        amounts.push_back(value);
        places.push_back(place);
      });
  Make<InventoryAddResourcesToUpgradeItemTask>()->StartTask();
  EXPECT_TRUE(amounts.empty());
  EXPECT_EQ(completed, 1);

  InventoryService::AddRandomItems(InventoryRarity::Common, 1);
  const std::vector<Consumable> cost = InventoryService::GetItemUpgradeCost(InventoryService::GetAllItems().front());
  ASSERT_FALSE(cost.empty());
  const Consumable c = cost.front();
  // The cost has to be above the 30 set next, or there would be no gap to fill.
  ASSERT_GT(c.value, 30.0f);
  Resources().SetValue(c.type, 30, "test");
  // Only the gap is added, not the full cost. With a cost of 100 and a balance of 30 the task
  // would add 70 and end at exactly 100.
  Make<InventoryAddResourcesToUpgradeItemTask>()->StartTask();
  ASSERT_EQ(amounts.size(), 1u);
  EXPECT_FLOAT_EQ(amounts[0], c.value - 30);
  EXPECT_EQ(places[0], "currency_income_tutorial");
  EXPECT_FLOAT_EQ(Resources().GetValue(c.type), c.value);

  // With 50 more than the cost the difference is negative; the task must neither add nor take
  // anything.
  Resources().SetValue(c.type, c.value + 50, "test");
  Make<InventoryAddResourcesToUpgradeItemTask>()->StartTask();
  EXPECT_EQ(amounts.size(), 1u) << "enough money: nothing added";
  // One completion each for the empty inventory, the short balance and the sufficient one.
  EXPECT_EQ(completed, 3);
}

TEST_F(TaskCatalogue, TalentTopUpAddsTheDifferenceToTheNextTalentsCost) {
  Boot(2);
  const Consumable cost = TalentService::GetTalentCost(TalentService::TargetTalentIndex());
  // Makes sure that a balance of 10 is really too low, so the first task has something to add.
  ASSERT_GT(cost.value, 10.0f);
  Resources().SetValue(cost.type, 10, "test");
  Make<TalentsAddResourcesToBuyTask>()->StartTask();
  EXPECT_FLOAT_EQ(Resources().GetValue(cost.type), cost.value);
  // The balance now equals the cost, so the difference is 0. A task that added the full cost each
  // time would fail here.
  Make<TalentsAddResourcesToBuyTask>()->StartTask();
  EXPECT_FLOAT_EQ(Resources().GetValue(cost.type), cost.value) << "nothing more once it can be paid";
  EXPECT_EQ(completed, 2);
}

// `savedLevel` is the level to boot with; `atOnce` tells whether the wait has to complete before
// StartTask returns.
struct LevelCase {
  int savedLevel;
  bool atOnce;
};

TEST_F(TaskCatalogue, AvailabilityWaitsPassAtOnceOnTheFeaturesFirstLevelAndEveryLaterOne) {
  // The shipped gates: talents after level 1, inventory after 2, shop after 3.
  const std::vector<LevelCase> talents = {{1, false}, {2, true}, {3, true}, {9, true}};
  // Each list begins with the last level on which the feature is still closed, followed by the
  // first open one and later ones. For the inventory, 2 waits while 3 and 7 pass. The later levels
  // catch a wait that tests for equality with the opening level.
  const std::vector<LevelCase> inventory = {{2, false}, {3, true}, {7, true}};
  const std::vector<LevelCase> shop = {{3, false}, {4, true}, {40, true}};
  // Takes a factory and not a task, because each case needs a task made after its own Boot.
  auto run = [&](const std::function<TaskBase*()>& make, const std::vector<LevelCase>& cases) {
    for (const LevelCase& c : cases) {
      SCOPED_TRACE(c.savedLevel);
      Boot(c.savedLevel);
      // Tasks from earlier cases may still be waiting with their callbacks attached. Resetting
      // after Boot drops anything they count while the services start.
      completed = 0;
      make()->StartTask();
      EXPECT_EQ(completed, c.atOnce ? 1 : 0);
      EndServices();
    }
  };
  run([&] { return Make<WaitTalentsAvailableTask>(); }, talents);
  run([&] { return Make<WaitInventoryAvailableTask>(); }, inventory);
  run([&] { return Make<WaitShopAvailableTask>(); }, shop);
}

TEST_F(TaskCatalogue, AnAvailabilityWaitCompletesWhenTheFeatureOpensWhileItWaits) {
  Boot(1);
  auto* t = Make<WaitTalentsAvailableTask>();
  // The event alone is not enough: the wait tests the saved level each time it is raised. At level
  // 1 the hand-raised event is ignored, and setting the level to 2 completes the task within that
  // same call.
  t->StartTask();
  EXPECT_EQ(completed, 0);
  TalentService::OnAvailable();  // raised while the saved level is still 1: keeps waiting
  EXPECT_EQ(completed, 0);
  Saved().gameLevelIndex.SetValue(2);  // the talents service opens and raises OnAvailable
  EXPECT_EQ(completed, 1);
  TalentService::OnAvailable();
  EXPECT_EQ(completed, 1) << "detached once done";
}

TEST_F(TaskCatalogue, WaitOtherTaskCompleteHearsAnyControllerAndReadsTheOtherRecord) {
  Boot();
  // The key is the other controller's ID and the value is its record of completed tasks. It lists
  // "x" but not "y", so the first task finds its answer there and the second has to listen.
  engine::Prefs::SetString("other", R"({"completeTasksID":["x"]})");
  auto* done = Make<WaitOtherTaskCompleteTask>();
  done->taskControllerID = "other";
  done->taskSaveID = "x";
  done->StartTask();
  EXPECT_EQ(completed, 1) << "recorded already";

  completed = 0;
  auto* waits = Make<WaitOtherTaskCompleteTask>();
  waits->taskControllerID = "other";
  waits->taskSaveID = "y";
  waits->StartTask();
  // The event carries just a task ID, without its controller. "Y" differs from "y" in case only
  // and must not match.
  TaskController::OnTaskCompleted("Y");
  EXPECT_EQ(completed, 0) << "ordinal comparison";
  // The stored record still lacks "y", so the event by itself has to complete the wait.
  TaskController::OnTaskCompleted("y");  // e.g. a disableSaves task of another chain
  EXPECT_EQ(completed, 1);
  // Completing a finished task by hand, or raising the event again, must not count a second time.
  waits->CompleteTask();
  TaskController::OnTaskCompleted("y");
  EXPECT_EQ(completed, 1);
}

TEST_F(TaskCatalogue, BothPlayWaitsCompleteAtTheNextPlayPressOnly) {
  Boot();
  auto* a = Make<WaitPlayButtonClickedTask>();
  auto* b = Make<WaitPlayButtonClickTask>();
  // Raises the event directly, with no button pressed. Neither task has been started, so neither
  // may remember it.
  MenuUIProvider::PlayButtonClicked();  // before they start: not counted
  a->StartTask();
  b->StartTask();
  EXPECT_EQ(completed, 0);
  // One press completes both tasks, which gives 2. The press after it leaves the count at 2, so
  // each wait ends with its first press.
  MenuUIProvider::PlayButtonClicked();
  EXPECT_EQ(completed, 2);
  MenuUIProvider::PlayButtonClicked();
  EXPECT_EQ(completed, 2);
}

TEST_F(TaskCatalogue, ScreenWaitsPassAtOnceWhenTheStateHoldsAndListenOtherwise) {
  Boot(3);
  AwakeProviders();
  auto* unlockGone = Make<WaitShopUnlockTask>();
  unlockGone->StartTask();
  EXPECT_EQ(completed, 1) << "no shop unlock pop-up";

  completed = 0;
  // No frame is run in this test, so the wait has to complete inside ShowInventory itself. The
  // second wait finds the inventory open and brings the count to 2 from within StartTask.
  auto* shown = Make<WaitInventoryShowTask>();
  shown->StartTask();
  EXPECT_EQ(completed, 0);
  MenuUIProvider::Show();
  InventoryUIProvider::ShowInventory();
  EXPECT_EQ(completed, 1);
  Make<WaitInventoryShowTask>()->StartTask();
  EXPECT_EQ(completed, 2) << "open already: done before StartTask returns";
}

TEST_F(TaskCatalogue, ShopTasksWithoutTheShopScreenLogAndCompleteWithoutCrashing) {
  Boot(4);
  AwakeProviders();
  // Awaking the providers does not create the shop screen; the tests that need one call ShowShop.
  ASSERT_FALSE(ShopUIProvider::shopScreen);
  // Each error is checked before the next task starts, because LastErrorHas sees only the newest
  // one. All three tasks still complete, so a missing screen does not leave a chain waiting on
  // them.
  Make<ShopEnableScrollTask>()->StartTask();
  EXPECT_TRUE(LastErrorHas("ShopEnableScrollTask: the shop screen does not exist"));
  Make<ShopSetFreeLootboxTask>()->StartTask();
  EXPECT_TRUE(LastErrorHas("ShopSetFreeLootboxTask: the shop screen or its ad lootbox offer does not exist"));
  Make<ShopScrollNormalizedPositionTask>()->StartTask();
  EXPECT_TRUE(LastErrorHas("ShopScrollNormalizedPositionTask: the shop screen does not exist"));
  EXPECT_EQ(completed, 3);
}

TEST_F(TaskCatalogue, SelectingTheFirstTalentWithoutTheTalentsTabLogsAndCompletes) {
  Boot(1);  // talents closed: no talents tab
  AwakeProviders();
  Make<WaitTalentsViewSelectedTask>()->StartTask();
  EXPECT_TRUE(LastErrorHas("the talents tab or its first talent does not exist"));
  EXPECT_EQ(completed, 1);
  // The replay path is separate from StartTask and logs its own message, marked "(replay)". It too
  // has to cope with a missing tab.
  Make<TalentsTabEnableScrollTask>()->CompleteTaskImmediately();  // a replay with its default flag
  EXPECT_TRUE(LastErrorHas("TalentsTabEnableScrollTask (replay): the talents tab does not exist"));
}

TEST_F(TaskCatalogue, TheFreeLootboxIsOfferedForFreeWhateverTheOption) {
  Boot(4);
  AwakeProviders();
  MenuUIProvider::Show();
  ShopUIProvider::ShowShop();
  ASSERT_TRUE(ShopUIProvider::shopScreen);
  Core::Shop::ShopLootboxAdsOffer* offer = ShopUIProvider::shopScreen->LootboxAdsOffer();
  ASSERT_NE(offer, nullptr);
  auto* task = Make<ShopSetFreeLootboxTask>();
  // The flag decides the result: false leaves the offer not free, true makes it free. The same
  // task object is started twice, so the second start has to read the flag again.
  task->enableFreeOption = false;
  task->StartTask();
  EXPECT_FALSE(offer->IsFree());
  EXPECT_EQ(completed, 1);
  task->enableFreeOption = true;
  task->StartTask();
  EXPECT_TRUE(offer->IsFree());
}

TEST_F(TaskCatalogue, TheShopScrollCompletesWhenItsScrollEnds) {
  Boot(4);
  AwakeProviders();
  MenuUIProvider::Show();
  ShopUIProvider::ShowShop();
  auto* task = Make<ShopScrollNormalizedPositionTask>();
  task->normalizedPosition = 0;
  task->duration = 0.5f;
  task->StartTask();
  EXPECT_EQ(completed, 0);
  // The checks fall on both sides of the 0.5 s duration: still scrolling after 0.3 s, done after
  // 0.6 s.
  RunFor(0.3);
  EXPECT_EQ(completed, 0);
  RunFor(0.3);
  EXPECT_EQ(completed, 1);
}

TEST_F(TaskCatalogue, HideCompletesBeforeTheFadeAndTheWaitAfterItWaitsForTheEnd) {
  Boot();
  AwakeProviders();
  MenuUIProvider::Show();
  RunFor(0.5);
  auto* show = Make<ShowUnmaskScreenTask>();
  // The target provider sits on the task's own object. Both settings have to be filled in before
  // StartTask, which takes the spotlight's target from them; the path check below confirms that it
  // is the Play button.
  auto* provider = show->gameObject()->AddComponent<PlayButtonTargetProvider>();
  show->settings.withTargetProvider = true;
  show->settings.targetProvider = provider;
  show->StartTask();
  ASSERT_NE(Core::UnmaskUIProvider::UnmaskScreen(), nullptr);
  EXPECT_EQ(Core::UnmaskUIProvider::TargetPath(), MenuUIProvider::PlayButton()->gameObject()->Path());
  // The show task and the hide task have both completed by now, giving 2, although the spotlight
  // screen still exists. A step that needs it gone must use the wait task.
  Make<HideUnmaskScreenTask>()->StartTask();
  EXPECT_EQ(completed, 2);
  EXPECT_NE(Core::UnmaskUIProvider::UnmaskScreen(), nullptr) << "still fading";
  Make<WaitUnmaskScreenHideTask>()->StartTask();
  EXPECT_EQ(completed, 2);
  // Time for the fade to end. The screen's removal completes the pending wait, the third
  // completion.
  RunFor(1.0);
  EXPECT_EQ(Core::UnmaskUIProvider::UnmaskScreen(), nullptr);
  EXPECT_EQ(completed, 3);
  Make<WaitUnmaskScreenHideTask>()->StartTask();
  EXPECT_EQ(completed, 4) << "no spotlight: at once";
}

}  // namespace

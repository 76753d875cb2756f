// The shipped tutorial chains played through the screens, the way a player (or the autoplay bot)
// plays them: each launch awakes the providers, shows the menu and starts the chains as a stage
// scene's initialization queue does; the player presses what the spotlight points at
// (UnmaskUIProvider::TargetPath) and closes the pop-ups. A restart in the middle of each chain
// ends the launch (screens and chains destroyed, services ended) and boots again over the same
// store.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/shop/ShopUIProvider.h"
#include "screens/talents/TalentsScreen.h"
#include "screens/tutorial/tasks/TaskController.h"
#include "screens/tutorial/tasks/catalogue/HideUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/ShopEnableScrollTask.h"
#include "screens/tutorial/tasks/catalogue/ShopSetFreeLootboxTask.h"
#include "screens/tutorial/tasks/catalogue/ShowUnmaskScreenTask.h"
#include "screens/tutorial/tasks/catalogue/WaitPlayButtonClickedTask.h"
#include "screens/tutorial/unmask/PlayButtonTargetProvider.h"
#include "screens/tutorial/unmask/UnmaskUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using Core::InventorySystem::Inventory::InventoryService;
using Core::InventorySystem::Inventory::UI::InventoryUIProvider;
using Core::MainMenu::MenuUIProvider;
using Core::Shop::ShopUIProvider;
using Core::TaskSystem::TaskController;
using Core::UnmaskUIProvider;

class TutorialScenario : public screenstest::ScreensFixture {
 protected:
  void TearDown() override {
    DestroyLaunch();
    ScreensFixture::TearDown();
  }

  /// One launch's level scene: providers awoken, the menu shown, the chains started in order.
  void StartScene(const std::vector<std::string>& chainNames) {
    for (const char* path : {"data/ui/MenuUIProvider", "data/ui/InventoryUIProvider", "data/ui/ShopUIProvider",
                             "data/ui/NoMoneyWarningUIProvider", "data/ui/NoRvAvailableWarningUIProvider",
                             "data/ui/NoInternetWarningUIProvider", "data/tutorial/unmask/UnmaskUIProvider"}) {
      auto* owner = dynamic_cast<Core::Infrastructure::IManualAwakeOwner*>(engine::ContentLoader::LoadAsset(path));
      ASSERT_NE(owner, nullptr) << path;
      owner->ManualAwake();
    }
    MenuUIProvider::Show();
    chains.clear();
    for (const std::string& name : chainNames) {
      engine::GameObject* prefab = engine::ContentLoader::LoadPrefab("prefabs/ui/tutorial/" + name);
      ASSERT_NE(prefab, nullptr) << name;
      engine::GameObject* chain = engine::Instantiate(prefab);
      chains.push_back(chain);
      chain->GetComponent<TaskController>()->ManualStart();
    }
  }

  /// Ends the launch: every screen and chain destroyed with the scene, the services ended; then
  /// boots again on the store and sets up a fresh UI container.
  void Restart() {
    DestroyLaunch();
    // The container first: the services' start may already ask the menu for the talents tab.
    engine::GameObject* root = engine::GameObject::Create("UIContainer");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    container = root->AddComponent<Infrastructure::UI::UIContainer>();
    container->ManualAwake();
    Relaunch();
  }

  void DestroyLaunch() {
    for (engine::GameObject* chain : chains)
      if (chain != nullptr && !chain->IsDestroyed()) engine::Destroy(chain);
    chains.clear();
    if (container != nullptr && !container->IsDestroyed()) engine::Destroy(container->gameObject());
    container = nullptr;
    world.Step();
  }

  /// Waits (at most 5 s of game time) for a spotlight that points at something, then presses
  /// it; "" when the press went through, else why not.
  std::string FollowSpotlight() {
    const double until = engine::Time::timeAsDouble() + 5;
    while (engine::Time::timeAsDouble() < until) {
      world.Step();
      if (UnmaskUIProvider::UnmaskScreen() != nullptr && Instance() && Instance()->IsDisplayed() &&
          !UnmaskUIProvider::TargetPath().empty()) {
        RunFor(0.3);  // the spotlight's fade-in
        // The bot's rule: press the spotlighted element, or the first button inside it.
        engine::GameObject* target = UnmaskUIProvider::TargetTransform()->gameObject();
        if (target->GetComponent<engine::Button>() == nullptr)
          for (engine::Button* b : target->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->activeInHierarchy()) {
              target = b->gameObject();
              break;
            }
        pressed.push_back(target->name);
        return Click(target);
      }
    }
    std::string state = "no spotlight came";
    for (engine::GameObject* chain : chains) {
      auto* c = chain->GetComponent<TaskController>();
      if (c->CurrentTask() != nullptr)
        state += "; '" + c->uniqueID + "' waits at " + std::to_string(c->NextTaskIndex()) + " (" +
                 std::string(c->CurrentTask()->TaskTypeName()) + ")";
    }
    std::vector<std::string> errors = Errors();
    if (!errors.empty()) state += "; last error: " + errors.back();

    return state;
  }
  static UnmaskUIProvider* Instance() { return UnmaskUIProvider::Instance(); }

  /// Presses the close button of a pop-up once it is there.
  std::string Close(const std::function<engine::Behaviour*()>& screen, const std::string& button) {
    if (!world.RunUntil([&] { return screen() != nullptr; }, 300)) return "the pop-up never came";
    RunFor(0.5);
    engine::GameObject* close = screen()->gameObject()->FindChild(button);
    return Click(close);
  }

  static std::vector<std::string> Record(const std::string& key) {
    engine::JsonValue j = engine::JsonValue::parse(engine::Prefs::GetString(key, "{}"));
    std::vector<std::string> ids;
    for (const auto& id : j.value("completeTasksID", engine::JsonValue::array())) ids.push_back(id.get<std::string>());
    return ids;
  }
  static bool Recorded(const std::string& key, const std::string& id) {
    std::vector<std::string> ids = Record(key);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  TaskController* Chain(size_t i = 0) { return chains.at(i)->GetComponent<TaskController>(); }
  static std::vector<std::string> Errors() { return engine::Debug::Texts(engine::LogType::Error); }

  std::vector<engine::GameObject*> chains;
  std::vector<std::string> pressed;
};

engine::Behaviour* TalentsPopUp() { return MenuUIProvider::talentsUnlock.Get(); }
engine::Behaviour* ShopPopUp() { return ShopUIProvider::shopUnlockScreen.Get(); }
engine::Behaviour* InventoryPopUp() { return InventoryUIProvider::inventoryUnlockScreen.Get(); }
engine::Behaviour* Lootbox() { return ShopUIProvider::lootboxScreen.Get(); }

TEST_F(TutorialScenario, TheFirstLevelOpeningEndsAtTheFirstPlayPressAndIsNotRunAgain) {
  Boot(1);
  StartScene({"Level1Opening"});
  RunFor(0.5);
  EXPECT_TRUE(Record("tutorial_level1").empty());
  // A restart before Play: the chain waits for Play again.
  Restart();
  StartScene({"Level1Opening"});
  RunFor(0.5);
  EXPECT_EQ(Chain()->NextTaskIndex(), 1);
  EXPECT_EQ(Click(MenuUIProvider::PlayButton()->gameObject()), "");
  EXPECT_EQ(Record("tutorial_level1"), (std::vector<std::string>{"level1_play"}));
  EXPECT_EQ(Chain()->CurrentTask(), nullptr);
  // Later launches replay the done chain and show nothing.
  Restart();
  StartScene({"Level1Opening"});
  EXPECT_EQ(Chain()->CurrentTask(), nullptr);
  EXPECT_EQ(UnmaskUIProvider::UnmaskScreen(), nullptr);
  EXPECT_EQ(Record("tutorial_level1"), (std::vector<std::string>{"level1_play"}));
}

TEST_F(TutorialScenario, TheTalentsIntroductionAtLevelTwoRunsToTheEndAcrossARestart) {
  Boot(2);
  StartScene({"TalentsIntroduction"});
  EXPECT_EQ(Close(TalentsPopUp, "Content/Close"), "");
  EXPECT_EQ(FollowSpotlight(), "");  // the talents tab button
  EXPECT_TRUE(world.RunUntil([] { return MenuUIProvider::talentsTab && MenuUIProvider::CurrentTab() == MenuUIProvider::talentsTab.Get(); }, 120));
  EXPECT_TRUE(Recorded("tutorial_talents", "talents_unlocked"));
  EXPECT_EQ(TalentService::TargetTalentIndex(), 0);

  // The app is closed on the talents tab, before the talent is bought.
  Restart();
  StartScene({"TalentsIntroduction"});
  RunFor(0.5);
  EXPECT_EQ(MenuUIProvider::talentsUnlock.Get(), nullptr) << "the pop-up is not shown again";
  EXPECT_EQ(FollowSpotlight(), "");  // the talents tab button again
  EXPECT_EQ(FollowSpotlight(), "");  // the next talent
  EXPECT_EQ(FollowSpotlight(), "");  // its buy button (the balance was topped up)
  EXPECT_EQ(TalentService::TargetTalentIndex(), 1);
  EXPECT_EQ(FollowSpotlight(), "");  // the battle tab button
  EXPECT_EQ(FollowSpotlight(), "");  // Play
  EXPECT_EQ(pressed, (std::vector<std::string>{"TalentsButton", "TalentsButton", "Select", "Buy", "BattleButton",
                                               "PlayButton"}));
  EXPECT_EQ(Chain()->CurrentTask(), nullptr);
  EXPECT_EQ(Record("tutorial_talents"), (std::vector<std::string>{"talents_available", "talents_unlocked",
                                                                  "talents_purchase_spot_hide", "talents_done"}));
  RunFor(1);
  EXPECT_EQ(UnmaskUIProvider::UnmaskScreen(), nullptr);

  // Done: a later launch shows neither the pop-up nor a spotlight.
  Restart();
  StartScene({"TalentsIntroduction"});
  RunFor(1);
  EXPECT_EQ(MenuUIProvider::talentsUnlock.Get(), nullptr);
  EXPECT_EQ(UnmaskUIProvider::UnmaskScreen(), nullptr);
  EXPECT_EQ(Chain()->CurrentTask(), nullptr);
}

TEST_F(TutorialScenario, TheShopIntroductionClaimsTheFreeLootboxOnceAcrossARestart) {
  Boot(4);
  StartScene({"ShopIntroduction"});
  EXPECT_EQ(Close(ShopPopUp, "Content/Close"), "");
  EXPECT_TRUE(world.RunUntil([] { return ShopUIProvider::shopUnlockScreen.Get() == nullptr; }, 120));
  EXPECT_TRUE(Recorded("tutorial_shop", "shop_unlocked"));

  // Closed before the shop was opened.
  Restart();
  StartScene({"ShopIntroduction"});
  RunFor(0.5);
  EXPECT_EQ(ShopUIProvider::shopUnlockScreen.Get(), nullptr);
  const size_t itemsBefore = InventoryService::GetAllItems().size();
  EXPECT_EQ(FollowSpotlight(), "");  // the shop tab button
  EXPECT_EQ(FollowSpotlight(), "");  // the ad lootbox, offered for free
  EXPECT_TRUE(world.RunUntil([] { return ShopUIProvider::lootboxScreen.Get() != nullptr; }, 120));
  EXPECT_GT(InventoryService::GetAllItems().size(), itemsBefore);
  EXPECT_TRUE(Recorded("tutorial_shop", "shop_lootbox_claimed"));
  EXPECT_EQ(Close(Lootbox, "Content/Close"), "");
  EXPECT_TRUE(world.RunUntil([&] { return Chain()->CurrentTask() == nullptr; }, 300));
  EXPECT_EQ(pressed, (std::vector<std::string>{"ShopButton", "Claim"}));
  EXPECT_EQ(Record("tutorial_shop"),
            (std::vector<std::string>{"shop_available", "shop_unlocked", "shop_lootbox_claimed", "shop_done"}));

  // Done: nothing is offered for free again and no pop-up shows.
  Restart();
  StartScene({"ShopIntroduction"});
  RunFor(1);
  EXPECT_EQ(ShopUIProvider::shopUnlockScreen.Get(), nullptr);
  EXPECT_EQ(UnmaskUIProvider::UnmaskScreen(), nullptr);
}

TEST_F(TutorialScenario, TheInventoryIntroductionUpgradesAndEquipsAnItemAcrossARestart) {
  Boot(3);
  StartScene({"InventoryIntroduction"});
  EXPECT_EQ(Close(InventoryPopUp, "Content/Window/CloseButton"), "");
  EXPECT_EQ(FollowSpotlight(), "");  // the inventory tab button
  EXPECT_EQ(FollowSpotlight(), "");  // the first item card
  EXPECT_TRUE(world.RunUntil([] { return static_cast<bool>(InventoryUIProvider::itemPanel); }, 120));

  // Closed with the item panel open, before the upgrade.
  Restart();
  StartScene({"InventoryIntroduction"});
  EXPECT_EQ(FollowSpotlight(), "");  // the inventory tab button
  EXPECT_EQ(FollowSpotlight(), "");  // the first item card
  EXPECT_EQ(FollowSpotlight(), "");  // upgrade (the balance was topped up)
  EXPECT_TRUE(Recorded("tutorial_inventory", "inventory_item_upgraded"));
  // The inventory and the panel are open still: the steps that lead there pass at once.
  EXPECT_EQ(FollowSpotlight(), "");  // equip
  EXPECT_TRUE(world.RunUntil([&] { return Chain()->CurrentTask() == nullptr; }, 300));
  // The card's item (an armour item: the first one the grid shows) was upgraded and equipped.
  ASSERT_EQ(InventoryService::GetEquippedItems().size(), 1u);
  EXPECT_EQ(InventoryService::GetEquippedItems().front().level, 2);
  EXPECT_EQ(pressed, (std::vector<std::string>{"InventoryButton", "SelectButton", "InventoryButton", "SelectButton",
                                               "UpgradeButton", "EquipButton"}));
  EXPECT_EQ(Record("tutorial_inventory"), (std::vector<std::string>{"inventory_available", "inventory_unlocked",
                                                                    "inventory_item_upgraded", "inventory_done"}));
}

TEST_F(TutorialScenario, AChainWhoseScreenIsMissingLogsAndGoesOnWithoutCrashing) {
  Boot(4);
  StartScene({});
  engine::GameObject* go = engine::GameObject::Create("ShopSteps");
  auto* controller = go->AddComponent<TaskController>();
  controller->uniqueID = "missing_screen_chain";
  engine::GameObject* a = engine::GameObject::Create("Scroll", go->transform());
  engine::GameObject* b = engine::GameObject::Create("Free", go->transform());
  engine::GameObject* c = engine::GameObject::Create("Play", go->transform());
  controller->tasks = {{a->AddComponent<Core::TaskSystem::Tasks::ShopEnableScrollTask>(), "scroll"},
                       {b->AddComponent<Core::TaskSystem::Tasks::ShopSetFreeLootboxTask>(), "free"},
                       {c->AddComponent<Core::TaskSystem::Tasks::WaitPlayButtonClickedTask>(), "play"}};
  controller->ManualStart();  // the shop tab is not open
  EXPECT_EQ(controller->NextTaskIndex(), 2);
  std::vector<std::string> errors = Errors();
  ASSERT_GE(errors.size(), 2u);
  EXPECT_NE(errors[errors.size() - 2].find("ShopEnableScrollTask: the shop screen does not exist"), std::string::npos);
  EXPECT_NE(errors.back().find("ShopSetFreeLootboxTask"), std::string::npos);
  RunFor(0.5);
  EXPECT_EQ(Click(MenuUIProvider::PlayButton()->gameObject()), "");
  EXPECT_EQ(controller->CurrentTask(), nullptr);
  engine::Destroy(go);
}

TEST_F(TutorialScenario, AReplayedSpotlightIsShownOnlyWhenItsHideLiesAheadOfTheResumePoint) {
  Boot(1);
  StartScene({});
  RunFor(0.5);
  auto make = [&](const std::string& key) {
    engine::GameObject* go = engine::GameObject::Create(key);
    auto* controller = go->AddComponent<TaskController>();
    controller->uniqueID = key;
    engine::GameObject* s = engine::GameObject::Create("Show", go->transform());
    auto* show = s->AddComponent<Core::TaskSystem::Tasks::ShowUnmaskScreenTask>();
    show->useCompleteImmediately = true;
    show->settings.withTargetProvider = true;
    show->settings.targetProvider = s->AddComponent<PlayButtonTargetProvider>();
    engine::GameObject* w = engine::GameObject::Create("Wait", go->transform());
    engine::GameObject* h = engine::GameObject::Create("Hide", go->transform());
    engine::GameObject* p = engine::GameObject::Create("Play", go->transform());
    controller->tasks = {{show, "show"},
                         {w->AddComponent<Core::TaskSystem::Tasks::WaitPlayButtonClickedTask>(), "wait"},
                         {h->AddComponent<Core::TaskSystem::Tasks::HideUnmaskScreenTask>(), "hide"},
                         {p->AddComponent<Core::TaskSystem::Tasks::WaitPlayButtonClickedTask>(), "after"}};
    return go;
  };
  int shows = 0;
  engine::Subscription shown = UnmaskUIProvider::OnShow.Subscribe([&] { ++shows; });

  // Resumed after the hide: the show and its hide cancel, nothing is left up.
  engine::Prefs::SetString("past_hide", R"({"completeTasksID":["hide"]})");
  engine::GameObject* pastHide = make("past_hide");
  pastHide->GetComponent<TaskController>()->ManualStart();
  EXPECT_EQ(shows, 0);
  EXPECT_EQ(UnmaskUIProvider::UnmaskScreen(), nullptr);
  engine::Destroy(pastHide);

  // Resumed between the show and its hide: the spotlight is up again, once, and the hide ahead
  // takes it down.
  engine::Prefs::SetString("before_hide", R"({"completeTasksID":["show"]})");
  engine::GameObject* beforeHide = make("before_hide");
  beforeHide->GetComponent<TaskController>()->ManualStart();
  EXPECT_EQ(shows, 1);
  ASSERT_NE(UnmaskUIProvider::UnmaskScreen(), nullptr);
  RunFor(0.5);
  EXPECT_EQ(Click(UnmaskUIProvider::TargetPath()), "");
  RunFor(1);
  EXPECT_EQ(UnmaskUIProvider::UnmaskScreen(), nullptr);
  engine::Destroy(beforeHide);
}

TEST_F(TutorialScenario, ATutorialSwitchedOffRemotelyLeavesItsChainIdle) {
  HalvoraSpace::HalvoraManager::remoteConfig.TalentsData = R"({"isTutorialEnabled":false})";
  Boot(2);
  StartScene({"TalentsIntroduction"});
  RunFor(1);
  EXPECT_EQ(MenuUIProvider::talentsUnlock.Get(), nullptr);
  EXPECT_EQ(UnmaskUIProvider::UnmaskScreen(), nullptr);
  EXPECT_FALSE(Chain()->isWork);
  EXPECT_TRUE(Record("tutorial_talents").empty());
}

}  // namespace

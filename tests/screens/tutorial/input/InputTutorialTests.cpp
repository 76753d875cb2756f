// The input tutorial on the shipped prefab and hint templates: the first level's tap-to-play
// opening with the joystick or the tap hint, no opening on a later stage or after an early Play
// press, the idle hint and its per-stage limit, the level states that start and stop the idle
// watch, and the remote record's range checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/boot/ILevelsManager.h"
#include "core/services/SceneLoader.h"
#include "core/ui/IMenuUIProvider.h"
#include "gameplay/input/InputSystem.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "screens/menu/MenuUIProvider.h"
#include "screens/tutorial/input/InputTutorialController.h"
#include "screens/tutorial/input/TutorialUIProvider.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using namespace screenstest;
using Core::Level::ILevelsManager;
using Core::MainMenu::IMenuUIProvider;
using Core::MainMenu::MenuUIProvider;

const std::string TapToPlay = "InputTutorial/TapToPlay/Content";

class InputTutorialTest : public ScreensFixture {
 protected:
  void TearDown() override {
    InputSystem::Remote = nullptr;
    engine::Time::setTimeScale(1);
    ScreensFixture::TearDown();
  }

  /// Boots at `level` (stage `stage`), sets the menu and the hints up as a level scene does,
  /// shows the menu and starts the controller from the shipped prefab.
  void Start(int level, int stage = 0, const std::string& remote = "") {
    HalvoraSpace::HalvoraManager::remoteConfig.InputTutorialData = remote;
    Boot(level);
    GameLevelsManager::SetCurrentStageIndex(stage);
    Asset<MenuUIProvider>("data/ui/MenuUIProvider")->ManualAwake();
    Asset<TutorialUIProvider>("data/tutorial/input/TutorialUIProvider")->ManualAwake();
    MenuUIProvider::Show();
    engine::GameObject* prefab = engine::ContentLoader::LoadPrefab("prefabs/ui/tutorial/input/InputTutorial");
    ASSERT_NE(prefab, nullptr);
    controller = engine::Instantiate(prefab)->GetComponent<InputTutorialController>();
    ASSERT_NE(controller, nullptr);
    controller->ManualStart();
    subs += IMenuUIProvider::PlayButtonClicked.Subscribe([this] { ++plays; });
  }

  void UseJoystick() {
    joystickRemote.useJoystickInput = true;
    InputSystem::Remote = &joystickRemote;
  }

  static bool TapToPlayShown() {
    engine::GameObject* go = engine::GameObject::Find(TapToPlay);
    return go != nullptr && go->activeInHierarchy();
  }
  static bool JoystickHint() { return TutorialUIProvider::JoystickMoveTutorial() != nullptr; }
  static bool TapHint() { return TutorialUIProvider::TapMoveTutorial() != nullptr; }

  /// Holds the pointer down at a free spot and moves it by `pixels` in one frame.
  void Drag(float pixels) {
    const engine::Vector2 from{540, 300};
    engine::Input::PressMouse(from);
    world.Step();
    engine::Input::MoveMouse({from.x + pixels, from.y});
    world.Step();
    engine::Input::ReleaseMouse();
    world.Step();
  }

  static void State(LevelState s) { ILevelsManager::OnLevelStateChanged(s); }

  InputTutorialController* controller = nullptr;
  InputSystem::RemoteData joystickRemote;
  int plays = 0;
  engine::SubscriptionSet subs;
};

TEST_F(InputTutorialTest, TheFirstLevelOpensWithTapToPlayThenTheJoystickHandUntilADrag) {
  Start(1);
  UseJoystick();
  Infrastructure::Services::SceneLoader::OnLevelLoadEnd();
  RunFor(0.25);
  EXPECT_FALSE(TapToPlayShown());
  EXPECT_NE(MenuUIProvider::battleTab.Get(), nullptr);
  RunFor(0.1);
  EXPECT_TRUE(TapToPlayShown());
  EXPECT_EQ(MenuUIProvider::battleTab.Get(), nullptr);  // the menu made way
  RunFor(0.3);  // the screen takes touches once its fade is over

  ASSERT_EQ(Click(TapToPlay), "");
  EXPECT_EQ(plays, 1);
  EXPECT_FALSE(controller->tapToPlayTutorial->gameObject()->activeSelf());
  EXPECT_TRUE(JoystickHint());  // at once
  EXPECT_TRUE(controller->IsTutorialDisplayed());
  EXPECT_EQ(controller->RepeatCount(), 1);
  RunFor(0.5);
  EXPECT_TRUE(TutorialUIProvider::JoystickMoveTutorial()->IsHandMoving());
  EXPECT_EQ(LayerChildren(9), (std::vector<std::string>{"JoystickMoveTutorial"}));

  Drag(5);  // exactly 5 px is no input
  EXPECT_TRUE(controller->IsTutorialDisplayed());
  Drag(6);
  EXPECT_FALSE(controller->IsTutorialDisplayed());
  RunFor(0.5);
  EXPECT_FALSE(JoystickHint());
  EXPECT_FALSE(controller->IsFirstLevelHintRunning());
  EXPECT_EQ(plays, 1);
}

TEST_F(InputTutorialTest, WithTouchInputTheTapHintFreezesTheGameUntilThePointerGoesDown) {
  Start(1);
  engine::Time::setTimeScale(0.5f);
  Infrastructure::Services::SceneLoader::OnLevelLoadEnd();
  RunFor(0.6);
  ASSERT_EQ(Click(TapToPlay), "");
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) world.Step();
  };
  frames(110);  // 1 s of game time before the hint is 2 s of frames at half speed
  EXPECT_FALSE(TapHint());
  frames(15);
  EXPECT_TRUE(TapHint());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  for (int i = 0; i < 120; ++i) world.Step();  // frozen: it waits
  EXPECT_TRUE(TapHint());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The hint's fade runs on real time, so it is in full view although the game stands still.
  EXPECT_FLOAT_EQ(TutorialUIProvider::TapMoveTutorial()->content->alpha, 1.0f);

  engine::Input::PressMouse({540, 300});
  world.Step();
  engine::Input::ReleaseMouse();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);  // the earlier time scale
  EXPECT_FALSE(controller->IsTutorialDisplayed());
  RunFor(0.5);
  EXPECT_FALSE(TapHint());
}

TEST_F(InputTutorialTest, NoOpeningOnALaterStageOrAfterAnEarlyPlayAndPlayCountsOnce) {
  struct Case {
    const char* name;
    int level, stage;
    bool pressPlayEarly;
  };
  for (const Case& c : std::vector<Case>{{"later stage", 1, 1, false}, {"early Play", 1, 0, true}, {"level 2", 2, 0, false}}) {
    SCOPED_TRACE(c.name);
    Start(c.level, c.stage);
    RunFor(0.5);
    Infrastructure::Services::SceneLoader::OnLevelLoadEnd();
    if (c.pressPlayEarly) {
      RunFor(0.1);
      ASSERT_EQ(Click(MenuUIProvider::PlayButton()->gameObject()), "");
    }
    RunFor(1.0);
    EXPECT_FALSE(TapToPlayShown());
    EXPECT_EQ(plays, c.pressPlayEarly ? 1 : 0);
    EXPECT_FALSE(TapHint());
    EXPECT_FALSE(JoystickHint());
    // Tear this case's scene down for the next.
    engine::Destroy(controller->gameObject());
    subs.Reset();
    plays = 0;
    MenuUIProvider::Hide();
    RunFor(1.0);
    EndServices();
  }
}

TEST_F(InputTutorialTest, IdlePlayBringsTheHandBackUpToTheLimitPerStage) {
  Start(2, 0, "{\"maxRepeatCount\":2}");
  State(LevelState::Started);
  EXPECT_TRUE(controller->IsIdleWatchRunning());
  RunFor(3.9);
  EXPECT_FALSE(JoystickHint());
  RunFor(0.2);
  EXPECT_TRUE(JoystickHint());  // hint 1, on the first frame idle for more than 4 s
  EXPECT_EQ(controller->RepeatCount(), 1);
  RunFor(2);
  EXPECT_LE(controller->TimeWithoutInput(), 1.0f / 60.0f + 1e-6f);  // held while the hint is up
  Drag(5);
  EXPECT_TRUE(controller->IsTutorialDisplayed());  // 5 px is no input
  Drag(6);
  EXPECT_FALSE(controller->IsTutorialDisplayed());
  RunFor(0.5);
  EXPECT_FALSE(JoystickHint());
  RunFor(4.1);
  EXPECT_TRUE(JoystickHint());  // hint 2
  EXPECT_EQ(controller->RepeatCount(), 2);
  Drag(10);
  RunFor(4.2);
  // The third request shows nothing but counts as shown: no new request until a drag.
  EXPECT_EQ(controller->RepeatCount(), 3);
  EXPECT_TRUE(controller->IsTutorialDisplayed());
  EXPECT_FALSE(JoystickHint());
  RunFor(10);
  EXPECT_EQ(controller->RepeatCount(), 3);
  EXPECT_FALSE(JoystickHint());

  // A new stage starts the count again.
  State(LevelState::Started);
  EXPECT_EQ(controller->RepeatCount(), 0);
  RunFor(4.2);
  EXPECT_TRUE(JoystickHint());
  EXPECT_EQ(controller->RepeatCount(), 1);
}

TEST_F(InputTutorialTest, LevelStatesStartAndStopTheIdleWatch) {
  struct Case {
    LevelState state;
    bool watching;
  };
  Start(2);
  for (const Case& c : std::vector<Case>{{LevelState::Started, true},
                                         {LevelState::Pause, false},
                                         {LevelState::Revive, true},
                                         {LevelState::UpgradesStarted, false},
                                         {LevelState::UpgradesCompleted, true},
                                         {LevelState::None, true},
                                         {LevelState::Completed, false},
                                         {LevelState::Started, true},
                                         {LevelState::Failed, false}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    RunFor(4.2);  // a hint is up while the watch runs
    const bool hadHint = JoystickHint();
    State(c.state);
    EXPECT_EQ(controller->IsIdleWatchRunning(), c.watching);
    if (!c.watching && hadHint) {
      EXPECT_FALSE(controller->IsTutorialDisplayed());
      RunFor(0.5);
      EXPECT_FALSE(JoystickHint());  // stopping the watch takes the hint down
    }
  }
}

TEST_F(InputTutorialTest, SwitchedOffRemotelyItDoesNothing) {
  Start(1, 0, "{\"isEnabled\":false}");
  Infrastructure::Services::SceneLoader::OnLevelLoadEnd();
  State(LevelState::Started);
  RunFor(6);
  EXPECT_FALSE(TapToPlayShown());
  EXPECT_NE(MenuUIProvider::battleTab.Get(), nullptr);  // the normal menu
  EXPECT_FALSE(controller->IsIdleWatchRunning());
  EXPECT_FALSE(JoystickHint());
}

TEST_F(InputTutorialTest, RemoteValuesOutOfRangeAreRefusedAndTheDefaultsKept) {
  struct Case {
    std::string remote;
    float maxTime;
    int maxRepeat;
    size_t errors;
  };
  for (const Case& c : std::vector<Case>{{"{\"maxTimeWithoutInput\":2.5,\"maxRepeatCount\":0}", 2.5f, 0, 0},
                                         {"{\"maxTimeWithoutInput\":-1}", 4, 99, 1},
                                         {"{\"maxRepeatCount\":-3}", 4, 99, 1},
                                         {"{\"maxTimeWithoutInput\":-0.5,\"maxRepeatCount\":-1}", 4, 99, 2},
                                         {"{\"maxTimeWithoutInput\":\"soon\"}", 4, 99, 1},
                                         {"not json", 4, 99, 1}}) {
    SCOPED_TRACE(c.remote);
    engine::Debug::ClearCapture();
    HalvoraSpace::HalvoraManager::remoteConfig.InputTutorialData = c.remote;
    engine::GameObject* prefab = engine::ContentLoader::LoadPrefab("prefabs/ui/tutorial/input/InputTutorial");
    auto* fresh = engine::Instantiate(prefab)->GetComponent<InputTutorialController>();
    fresh->HandleRemoteData();
    EXPECT_FLOAT_EQ(fresh->remoteData.maxTimeWithoutInput, c.maxTime);
    EXPECT_EQ(fresh->remoteData.maxRepeatCount, c.maxRepeat);
    EXPECT_EQ(engine::Debug::Count(engine::LogType::Error), c.errors);
    for (const std::string& line : engine::Debug::Texts(engine::LogType::Error))
      EXPECT_EQ(line.rfind("[REMOTECONFIG]", 0), 0u) << line;
    engine::Destroy(fresh->gameObject());
  }
}

TEST_F(InputTutorialTest, AFrozenGameGetsItsTimeBackWhenTheSceneGoes) {
  Start(1);
  Infrastructure::Services::SceneLoader::OnLevelLoadEnd();
  RunFor(0.6);
  ASSERT_EQ(Click(TapToPlay), "");
  for (int i = 0; i < 70; ++i) world.Step();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Destroy(controller->gameObject());
  world.Step();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace

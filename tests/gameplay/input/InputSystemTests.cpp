// The control scheme by level type from the remote record, the steering input of each scheme, the
// horizontal swipe, the pointer axis and the joystick screen.
#include <gtest/gtest.h>

#include "gameplay/input/InputSystem.h"
#include "gameplay/input/InputSystemUIProvider.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "platform/joystick/Joystick.h"
#include "publisher_sdk/HalvoraManager.h"
#include "ui_anim/helpers/SimpleAnimationOnDisableHelper.h"

namespace {

using engine::GameObject;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    // The width matters to the swipe test: 108 pixels of 1080 make a fraction of 0.1.
    engine::Screen::SetResolution(1080, 1920);
    system = engine::DataAsset::Create<InputSystem>("InputSystem");
    system->isOverwriteDataFromRemote = true;
    joystickModel = GameObject::CreateTemplate("Joystick");
    GameObject* content = GameObject::Create("Content", joystickModel->transform());
    content->AddComponent<engine::CanvasGroup>();
    provider = engine::DataAsset::Create<InputSystemUIProvider>("InputSystemUIProvider");
    provider->joystickInputPrefab = joystickModel->AddComponent<UIJoystickInput>();
    provider->ManualAwake();
  }
  // The remote config is static and outlives the fixture, so a record left here would reach the
  // next test.
  void TearDown() override { HalvoraSpace::HalvoraManager::remoteConfig.ControlsData.clear(); }
  // The record must be set first, because OnServiceCreated is what reads it into remoteData.
  void Create(const std::string& controls) {
    HalvoraSpace::HalvoraManager::remoteConfig.ControlsData = controls;
    system->OnServiceCreated();
  }

  // The world is declared first and so destroyed last, after the system, the provider and the
  // joystick template.
  engine::TestWorld world;
  std::unique_ptr<InputSystem> system;
  std::unique_ptr<GameObject> joystickModel;
  std::unique_ptr<InputSystemUIProvider> provider;
};

TEST_F(InputTest, TheSchemeFollowsTheLevelTypeAndTheRemoteRecord) {
  struct Case {
    const char* controls;
    LevelType level;
    InputType scheme;
    bool joystickShown;
  } cases[] = {
      {R"({"useJoystickInput": true})", LevelType::Radial, InputType::Joystick, true},
      {R"({"useJoystickInput": false})", LevelType::Radial, InputType::Touch, false},
      {"", LevelType::Radial, InputType::Touch, false},  // the stored default
      {R"({"useJoystickInput": true})", LevelType::Linear, InputType::Horizontal, false},
      {"not json", LevelType::Linear, InputType::Horizontal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controls);
    // One system serves all rows, and an empty or unreadable record leaves the stored value alone,
    // so a true from an earlier row could otherwise carry over.
    system->remoteData.useJoystickInput = false;
    Create(c.controls);
    InputSystem::SetInputType(c.level);
    EXPECT_EQ(InputSystem::InputType, c.scheme);
    InputSystem::SetInputType(LevelType::None);  // leaves the scheme
    EXPECT_EQ(InputSystem::InputType, c.scheme);
    InputSystem::ShowControls();
    // Showing twice must act like showing once: the single HideControls below still has to leave
    // no joystick behind.
    InputSystem::ShowControls();
    EXPECT_EQ(InputSystemUIProvider::joystickInput.Get() != nullptr, c.joystickShown);
    InputSystem::HideControls();
    // The frame gives the removal time to take effect before the reference is read.
    world.Step();
    EXPECT_EQ(InputSystemUIProvider::joystickInput.Get(), nullptr);
  }
}

TEST_F(InputTest, ShowControlsWithTouchHidesAJoystickLeftOnScreen) {
  Create(R"({"useJoystickInput": true})");
  InputSystem::SetInputType(LevelType::Radial);
  InputSystem::ShowControls();
  ASSERT_NE(InputSystemUIProvider::joystickInput.Get(), nullptr);
  // Changing the flag alone does not change the scheme; the next SetInputType reads it and picks
  // Touch while the joystick from the earlier scheme is still on screen.
  system->remoteData.useJoystickInput = false;
  InputSystem::SetInputType(LevelType::Radial);
  InputSystem::HideControls();  // touch: nothing
  // Hiding acts for the current scheme only, so under Touch it leaves the joystick alone. Clearing
  // it falls to the ShowControls call that follows.
  EXPECT_NE(InputSystemUIProvider::joystickInput.Get(), nullptr);
  InputSystem::ShowControls();
  world.Step();
  EXPECT_EQ(InputSystemUIProvider::joystickInput.Get(), nullptr);
}

TEST_F(InputTest, EachSchemeReadsItsOwnInput) {
  Create("");
  EXPECT_EQ(InputSystem::GetInput(), engine::Vector2(0, 0));  // no scheme yet
  // Touch: the pointer's position, touched or not.
  InputSystem::SetInputType(LevelType::Radial);
  // No button is pressed here: Touch returns the raw pointer position in pixels, whereas the
  // joystick gives axis values and the swipe a fraction of the width.
  engine::Input::MoveMouse({300, 400});
  world.Step();
  EXPECT_EQ(InputSystem::GetInput(), engine::Vector2(300, 400));
  // Joystick: its two axes.
  system->remoteData.useJoystickInput = true;
  InputSystem::SetInputType(LevelType::Radial);
  GameObject* stick = GameObject::Create("Stick");
  auto* joystick = stick->AddComponent<joystick::Joystick>();
  // Without a dead zone the small scripted values come through unchanged. Both are exact in
  // binary, so they can be compared for equality.
  joystick->deadZone = 0;
  joystick->Script({0.5f, -0.25f});
  EXPECT_EQ(InputSystem::GetInput(), engine::Vector2(0.5f, -0.25f));
}

TEST_F(InputTest, TheSwipeReadsTheDragAsAFractionOfTheWidth) {
  Create("");
  InputSystem::SetInputType(LevelType::Linear);
  engine::Input::PressMouse({500, 800});
  world.Step();
  EXPECT_EQ(InputSystem::GetInput(), engine::Vector2(0, 0));  // the press
  engine::Input::MoveMouse({608, 900});
  world.Step();
  // The pointer moved from 500 to 608, and 108 / 1080 = 0.1. Reading also moves the reference
  // point to 608, which is why a second read in the same frame gives zero.
  EXPECT_NEAR(InputSystem::GetInput().x, 0.1f, 1e-6f);
  EXPECT_EQ(InputSystem::GetInput(), engine::Vector2(0, 0));  // consumed
  engine::Input::MoveMouse({500, 900});
  world.Step();
  // The drag is measured from the last read, not from the press: (500 - 608) / 1080 = -0.1, while
  // measuring from the press at 500 would give 0.
  EXPECT_NEAR(InputSystem::GetInput().x, -0.1f, 1e-6f);
  EXPECT_EQ(InputSystem::GetInput().y, 0.0f);
  engine::Input::ReleaseMouse();
  world.Step();
  EXPECT_EQ(InputSystem::GetInput(), engine::Vector2(0, 0));  // the release
}

TEST_F(InputTest, TheAxisMeasuresFromTheLastPositionAcrossTouches) {
  Create("");
  EXPECT_EQ(InputSystem::GetAxis(), engine::Vector2(0, 0));
  engine::Input::PressMouse({100, 100});
  world.Step();
  // The first press has no earlier position to measure from, so it only sets the reference point.
  EXPECT_EQ(InputSystem::GetAxis(), engine::Vector2(0, 0));
  engine::Input::MoveMouse({150, 120});
  world.Step();
  // The axis is in plain pixels on both axes, 150 - 100 and 120 - 100, with no division by the
  // screen size.
  EXPECT_EQ(InputSystem::GetAxis(), engine::Vector2(50, 20));
  engine::Input::ReleaseMouse();
  world.Step();
  EXPECT_EQ(InputSystem::GetAxis(), engine::Vector2(0, 0));
  engine::Input::PressMouse({450, 120});
  world.Step();
  // The release keeps the reference point at (150, 120), so a new press at (450, 120) reads as a
  // jump of 300. The swipe differs here: its press reads as zero.
  EXPECT_EQ(InputSystem::GetAxis(), engine::Vector2(300, 0));
}

}  // namespace

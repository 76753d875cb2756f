// The on-screen joystick: readings from scripted presses and drags, the reach and the length
// limit, the dead zone, release, the named axes, and content.
#include "platform/joystick/Joystick.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/joystick/JoystickAxes.h"

namespace {

using namespace engine;
using joystick::Joystick;
using joystick::JoystickAxes;

struct JoystickTest : ::testing::Test {
  TestWorld world;
  Joystick* stick = nullptr;
  RectTransform* handle = nullptr;
  const Vector2 centre{340, 400};  // the joystick's centre on a 1080 x 1920 screen
  void SetUp() override {
    Screen::SetResolution(1080, 1920);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* g = GameObject::Create("Joystick", canvas->transform());
    auto* r = g->AddComponent<RectTransform>();
    r->SetSizeDelta(Vector2(200, 200));  // reach 100 px
    r->SetAnchoredPosition(centre - Vector2(540, 960));
    g->AddComponent<Image>();
    stick = g->AddComponent<Joystick>();
    GameObject* h = GameObject::Create("Handle", g->transform());
    handle = h->AddComponent<RectTransform>();
    stick->handle = handle;
    Canvas::UpdateCanvases();
  }
};

TEST_F(JoystickTest, PressesAndDragsGiveTheOffsetOverTheReach) {
  struct Move {
    Vector2 offset;  // from the centre, in pixels
    Vector2 reading;
  } moves[] = {
      {{50, 0}, {0.5f, 0}},        // the press itself
      {{0, 80}, {0, 0.8f}},        // dragged
      {{0, 150}, {0, 1}},          // beyond the reach: at most 1 long
      {{-300, -300}, {-0.70710678f, -0.70710678f}},
      {{5, 5}, {0, 0}},            // 0.07 long: inside the dead zone of 0.1
      {{12, 0}, {0.12f, 0}},       // just outside it: kept as it is
  };
  Input::PressMouse(centre + moves[0].offset);
  for (const Move& m : moves) {
    Input::MoveMouse(centre + m.offset);
    world.Step();
    EXPECT_NEAR(stick->Horizontal(), m.reading.x, 1e-4f) << m.offset.x << ", " << m.offset.y;
    EXPECT_NEAR(stick->Vertical(), m.reading.y, 1e-4f) << m.offset.x << ", " << m.offset.y;
    EXPECT_NEAR(JoystickAxes::GetAxis("Horizontal"), m.reading.x, 1e-4f);
    EXPECT_NEAR(JoystickAxes::GetAxis("Vertical"), m.reading.y, 1e-4f);
    EXPECT_NEAR(handle->anchoredPosition().x, m.reading.x * 100, 1e-2f);
    EXPECT_TRUE(stick->IsHeld());
  }
  EXPECT_EQ(JoystickAxes::GetAxis("Jump"), 0.0f);
  Input::ReleaseMouse();
  world.Step();
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(handle->anchoredPosition(), Vector2::zero);
}

TEST_F(JoystickTest, PressesOutsideItAndADisabledJoystickReadZero) {
  Input::PressMouse(Vector2(900, 1500));
  Input::MoveMouse(Vector2(950, 1500));
  world.RunFrames(2);
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  Input::ReleaseMouse();
  world.Step();

  stick->handleRange = 2;  // reach 200 px
  Input::PressMouse(centre + Vector2(60, 0));
  world.Step();
  EXPECT_NEAR(stick->Horizontal(), 0.3f, 1e-4f);
  Input::ReleaseMouse();  // a press and release without a drag
  world.Step();
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  Input::PressMouse(centre + Vector2(60, 0));
  world.Step();
  stick->SetEnabled(false);
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  EXPECT_EQ(JoystickAxes::Current(), nullptr);
  EXPECT_EQ(JoystickAxes::GetAxis("Horizontal"), 0.0f);
}

TEST_F(JoystickTest, AScriptedReadingFollowsTheSameRules) {
  stick->Script(Vector2(0.3f, -0.4f));
  EXPECT_NEAR(JoystickAxes::GetAxis("Vertical"), -0.4f, 1e-6f);
  stick->Script(Vector2(3, 4));
  EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-6f);
  stick->Script(Vector2(0.05f, 0));
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  stick->Script(Vector2(1, 0));
  stick->Release();
  EXPECT_EQ(stick->Direction(), Vector2::zero);
  // The most recently enabled joystick is the one the axes read.
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<RectTransform>();
  auto* second = other->AddComponent<Joystick>();
  second->Script(Vector2(0, 0.9f));
  EXPECT_EQ(JoystickAxes::Current(), second);
  EXPECT_NEAR(JoystickAxes::GetAxis("Vertical"), 0.9f, 1e-6f);
  Destroy(other);
  world.Step();
  EXPECT_EQ(JoystickAxes::Current(), stick);
}

}  // namespace

// The player's steering: the joystick turn (dead zone, camera yaw, turn rate), the touch turn and
// the sideways slide at different frame rates.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/actors/IInputSystem.h"
#include "combat/actors/behaviors/HorizontalMovementHelper.h"
#include "combat/actors/behaviors/MoveWithInputBehavior.h"
#include "combat/actors/behaviors/RotateWithInputBehavior.h"
#include "combat/actors/behaviors/RotateWithJoystickHelper.h"
#include "combat/actors/behaviors/RotateWithTouchHelper.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/rendering/Camera.h"
#include "tests/combat/actors/ActorFixture.h"

namespace actors_test {
namespace {

using namespace Core::Characters::Behaviors;

/// Sets what the steering reads as the player's input.
struct ScriptedInput : IInputSystem {
  static void Set(engine::Vector2 value) {
    reader = [value] { return value; };
  }
  static void Clear() { reader = nullptr; }
};

class SteeringTest : public ActorFixture {
 protected:
  void TearDown() override {
    ScriptedInput::Clear();
    IInputSystem::InputType = ::InputType::None;
    ActorFixture::TearDown();
  }
  GameObject* MainCamera(float yaw) {
    GameObject* c = GameObject::Create("Camera");
    c->tag = "MainCamera";
    c->AddComponent<engine::Camera>();
    c->transform()->SetPosition({0, 10, -10});
    c->transform()->SetEulerAngles({45, yaw, 0});
    return c;
  }
  /// A player whose only state turns it by the input of the scheme in force.
  TestActor* Turner(::InputType scheme) {
    joystickHelper = GameObject::CreateTemplate("JoystickTurn");
    joystickHelper->AddComponent<RotateWithJoystickHelper>();
    touchHelper = GameObject::CreateTemplate("TouchTurn");
    touchHelper->AddComponent<RotateWithTouchHelper>();
    auto* turn = Asset<RotateWithInputBehavior>("turn");
    turn->data = {{::InputType::Joystick, joystickHelper->GetComponent<RotateWithJoystickHelper>()},
                  {::InputType::Touch, touchHelper->GetComponent<RotateWithTouchHelper>()}};
    IInputSystem::InputType = scheme;
    auto* s = State("Steer", {turn});
    TestActor* a = MakeActor(s, {s});
    a->Begin();
    return a;
  }
  static float Yaw(TestActor* a) {
    engine::Vector3 f = a->transform()->forward();
    return std::atan2(f.x, f.z) * 57.2957795f;
  }
  std::unique_ptr<GameObject> joystickHelper, touchHelper;
};

TEST_F(SteeringTest, TheJoystickTurnsPastItsDeadZoneRelativeToTheCamera) {
  struct Case {
    const char* name;
    float cameraYaw;
    engine::Vector2 stick;
    int frames;
    float yaw;  // degrees, from facing +Z
  } cases[] = {
      {"inside the dead zone", 0, {0.03f, 0.03f}, 10, 0},
      {"right, one frame of 0.1 s at 200 degrees a second", 0, {0.06f, 0}, 1, 20},
      {"right, reaches 90 on the fifth frame", 0, {0.06f, 0}, 5, 90},
      {"right, and stays there", 0, {0.06f, 0}, 8, 90},
      {"up with the camera turned 90", 90, {0, 1}, 5, 90},
      {"left with the camera turned 90 faces the world's forward", 90, {-1, 0}, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* cam = MainCamera(c.cameraYaw);
    TestActor* a = Turner(::InputType::Joystick);
    ASSERT_NE(dynamic_cast<RotateWithJoystickHelper*>(a->GetComponentInChildren<RotateWithInputHelper>()), nullptr);
    ScriptedInput::Set(c.stick);
    engine::Input::PressMouse({100, 100});
    for (int i = 0; i < c.frames; ++i) world.Step(0.1);
    EXPECT_NEAR(Yaw(a), c.yaw, 0.01f);
    engine::Input::ReleaseMouse();
    world.Step(0.1);
    engine::Destroy(a->gameObject());
    engine::Destroy(cam);
    world.Step();
  }
}

TEST_F(SteeringTest, TheJoystickDoesNothingWhileThePointerIsUp) {
  GameObject* cam = MainCamera(0);
  TestActor* a = Turner(::InputType::Joystick);
  ScriptedInput::Set({1, 0});
  world.RunFrames(10);
  EXPECT_NEAR(Yaw(a), 0, 0.01f);
  (void)cam;
}

TEST_F(SteeringTest, TheTouchTurnFacesTheGroundPointOrNothingWithoutAHit) {
  GameObject* cam = MainCamera(0);
  cam->transform()->SetPosition({0, 10, 0});
  cam->transform()->SetEulerAngles({90, 0, 0});  // looking straight down
  TestActor* a = Turner(::InputType::Touch);
  ASSERT_NE(dynamic_cast<RotateWithTouchHelper*>(a->GetComponentInChildren<RotateWithInputHelper>()), nullptr);
  engine::Camera* camera = cam->GetComponent<engine::Camera>();
  // No ground: the ray hits nothing and the facing stays.
  engine::Vector3 right = camera->WorldToScreenPoint({5, 0, 0});
  ScriptedInput::Set({right.x, right.y});
  engine::Input::PressMouse({right.x, right.y});
  world.Step();
  EXPECT_NEAR(Yaw(a), 0, 0.01f);
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<engine::BoxCollider>()->size = {100, 0.1f, 100};
  ground->transform()->SetPosition({0, -0.05f, 0});
  world.Step();  // colliders join the physics scene at the next step
  world.Step();
  EXPECT_NEAR(Yaw(a), 90, 0.5f);
  engine::Input::ReleaseMouse();
}

TEST_F(SteeringTest, TheSlideGlidesAndCoversTheSameGroundAtAnyFrameRate) {
  // A target of 0.6 set while at rest at 0.5 glides for 0.1 s to x = 0.5.
  {
    GameObject* g = GameObject::Create("Slider");
    auto* h = g->AddComponent<HorizontalMovementHelper>();
    h->Initialize(g->transform());
    h->SetTargetLerpValue(0.6f);
    world.Step(1.0 / 60);
    h->ApplyMovement({0, 0, 0});
    EXPECT_GT(g->transform()->position().x, 0.0f);
    EXPECT_LT(g->transform()->position().x, 0.5f);
    for (int i = 0; i < 6; ++i) {
      world.Step(1.0 / 60);
      h->ApplyMovement({0, 0, 0});
    }
    EXPECT_NEAR(g->transform()->position().x, 0.5f, 1e-5f);
    // A change of 0.01 or less is ignored; beyond 1 the actor stops at the bound.
    h->SetTargetLerpValue(0.605f);
    EXPECT_FLOAT_EQ(h->TargetLerpValue(), 0.6f);
    h->SetTargetLerpValue(3.0f);
    EXPECT_FLOAT_EQ(h->TargetLerpValue(), 1.0f);
  }
  // The same slow drag for one second at 30, 60 and 120 frames per second.
  struct Case {
    double fps;
  } cases[] = {{30}, {60}, {120}};
  std::vector<float> reached;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fps);
    ScriptedInput::Set({0.0012f, 0});  // 0.0024 of the range per 1/60 s: below the threshold per frame
    auto model = GameObject::CreateTemplate("SlideHelper");
    model->AddComponent<HorizontalMovementHelper>();
    auto* slide = Asset<MoveWithInputBehavior>("slide");
    slide->helperPrefab = model->GetComponent<HorizontalMovementHelper>();
    auto* s = State("Slide", {slide});
    TestActor* a = MakeActor(s, {s});
    a->Begin();
    for (int i = 0; i < static_cast<int>(c.fps); ++i) world.Step(1.0 / c.fps);
    ScriptedInput::Set({0, 0});
    world.RunSeconds(0.5);  // let the last glide end
    reached.push_back(a->transform()->position().x);
    engine::Destroy(a->gameObject());
    world.Step();
  }
  // 1 s of 0.0024 per 1/60 s moves the target by 0.144 of the 5-unit range: from 0 to 0.72.
  EXPECT_NEAR(reached[1], 0.72f, 0.06f);
  EXPECT_NEAR(reached[0], reached[1], 0.06f);
  EXPECT_NEAR(reached[2], reached[1], 0.06f);
}

}  // namespace
}  // namespace actors_test

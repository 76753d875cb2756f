// Turning the inventory's model: the steady turn on game time, drags that turn it as far at any
// frame rate, and no steady turn during a drag or with autoRotate off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "meta/inventory/preview/InventoryPreviewRotateHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

using Core::InventorySystem::Inventory::UI::InventoryPreviewRotateHelper;

float Yaw(const engine::Transform* t) {
  // Angles above 180 are brought below zero, so a turn to the left reads as -7 and not 353.
  float y = t->eulerAngles().y;
  return y > 180 ? y - 360 : y;
}

struct Rig {
  engine::GameObject* model = engine::GameObject::Create("Model");
  engine::GameObject* holder = engine::GameObject::Create("Preview");
  InventoryPreviewRotateHelper* helper = nullptr;
  explicit Rig(bool autoRotate) {
    // The holder stays inactive until the fields are set, so the helper first becomes active with
    // its model and speed in place.
    holder->SetActive(false);
    helper = holder->AddComponent<InventoryPreviewRotateHelper>();
    helper->objectToRotate = model->transform();
    helper->autoRotate = autoRotate;
    helper->autoRotateSpeed = 30;
    holder->SetActive(true);
  }
  void Drag(float fromX, float toX, int steps, engine::TestWorld& world, double dt) {
    engine::PointerEventData e;
    e.position = {fromX, 0};
    helper->OnBeginDrag(e);
    for (int i = 1; i <= steps; ++i) {
      // Splits the way into equal parts and ends exactly on toX. The pointer also moves up by 5 a
      // step, which must not affect the turn.
      e.position = {fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(steps), 5.0f * i};
      helper->OnDrag(e);
      world.Step(dt);
    }
    helper->OnEndDrag(e);
  }
};

TEST(PreviewRotate, ADragTurnsTheModelAsFarAtAnyFrameRate) {
  struct Case {
    double dt;
    int steps;
    float dx;
    float degrees;
  };
  // The turn depends on the distance alone, about 0.11667 degrees per unit: 100 units give 11.6667
  // and -60 give -7, whether in one step or four.
  for (const Case& c : std::vector<Case>{{1.0 / 60, 1, 100, 11.6667f},
                                         {1.0 / 30, 1, 100, 11.6667f},
                                         {1.0 / 120, 4, 100, 11.6667f},
                                         {1.0 / 60, 2, -60, -7.0f}}) {
    engine::TestWorld world(c.dt);
    // The steady turn is off, or it would add its own degrees during the steps.
    Rig rig(false);
    rig.Drag(200, 200 + c.dx, c.steps, world, c.dt);
    EXPECT_NEAR(Yaw(rig.model->transform()), c.degrees, 0.01f) << c.dt << " " << c.steps;
  }
}

TEST(PreviewRotate, TheSteadyTurnRunsOnGameTimeAndPausesDuringADrag) {
  engine::TestWorld world(1.0 / 60);
  Rig rig(true);
  world.RunFrames(30);  // half a second
  // 30 degrees a second for half a second is 15. The tolerance allows for one frame more or less,
  // which is 0.5 degrees.
  EXPECT_NEAR(Yaw(rig.model->transform()), 15.0f, 0.6f);

  engine::PointerEventData e;
  e.position = {0, 0};
  // No OnDrag follows: holding the pointer still is enough to pause the steady turn.
  rig.helper->OnBeginDrag(e);
  const float held = Yaw(rig.model->transform());
  world.RunFrames(30);
  EXPECT_NEAR(Yaw(rig.model->transform()), held, 0.001f);  // held by the finger
  rig.helper->OnEndDrag(e);
  world.RunFrames(30);
  EXPECT_NEAR(Yaw(rig.model->transform()), held + 15.0f, 0.6f);  // on from where the drag left it

  // Only the helper's object is switched off. The model is a separate, still active object, so it
  // stops because the helper no longer turns it.
  rig.holder->SetActive(false);
  const float stopped = Yaw(rig.model->transform());
  world.RunFrames(30);
  EXPECT_EQ(Yaw(rig.model->transform()), stopped);
}

TEST(PreviewRotate, WithoutAutoRotateTheModelTurnsOnlyWhenDragged) {
  engine::TestWorld world(1.0 / 60);
  Rig rig(false);
  // One second would show as 30 degrees if the speed set in the rig were applied despite the flag.
  world.RunFrames(60);
  EXPECT_EQ(Yaw(rig.model->transform()), 0.0f);
}

}  // namespace

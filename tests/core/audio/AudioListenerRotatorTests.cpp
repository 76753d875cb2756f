/*
 * Checks that a listener object takes over the main camera's yaw on each frame while its own pitch
 * and roll stay as they were. The rotator looks up the camera by itself, so the tests only place
 * objects, step the world and read back the listener's angles. Without a main camera the listener
 * must not turn at all.
 */
#include "core/audio/AudioListenerRotator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/rendering/Camera.h"

namespace {

using engine::Vector3;

class AudioListenerRotatorTest : public ::testing::Test {
 protected:
  engine::TestWorld world;
};

// Angles compared as directions, so 359.99 and 0 agree.
void ExpectAngle(float actual, float expected) {
  // Wraps the difference into -180 to 180: for 359.99 against 0 it is 359.99 + 180 = 539.99, then
  // 179.99 after the modulo, then -0.01, which is within the tolerance.
  const float d = std::fmod(std::fabs(actual - expected) + 180.0f, 360.0f) - 180.0f;
  EXPECT_NEAR(d, 0.0f, 0.05f) << actual << " vs " << expected;
}

TEST_F(AudioListenerRotatorTest, FollowsTheMainCamerasYawAndKeepsItsOwnPitchAndRoll) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<engine::Camera>();
  // The camera's pitch of 30 differs from the listener's 10, so copying the whole rotation instead
  // of the yaw would show.
  cameraObject->transform()->SetEulerAngles({30, 40, 0});

  engine::GameObject* listener = engine::GameObject::Create("Listener");
  listener->transform()->SetEulerAngles({10, 0, 5});
  auto* rotator = listener->AddComponent<Audio::AudioListenerRotator>();
  EXPECT_EQ(rotator->MainCamera(), nullptr);  // taken before the first frame, not on creation

  world.Step(1.0f / 60);
  EXPECT_EQ(rotator->MainCamera(), cameraObject->transform());
  Vector3 e = listener->transform()->eulerAngles();
  ExpectAngle(e.y, 40);
  ExpectAngle(e.x, 10);
  ExpectAngle(e.z, 5);

  // Every frame: the camera turns, the listener turns with it.
  struct Turn {
    Vector3 camera;
    float yaw;
  };
  // The camera's pitch and roll change along with its yaw, and the listener must still read 10 and
  // 5 for its own.
  for (const Turn& t : {Turn{{30, 120, 0}, 120}, Turn{{0, 270, 15}, 270}, Turn{{-20, 5, 0}, 5}}) {
    cameraObject->transform()->SetEulerAngles(t.camera);
    world.Step(1.0f / 60);
    e = listener->transform()->eulerAngles();
    ExpectAngle(e.y, t.yaw);
    ExpectAngle(e.x, 10);
    ExpectAngle(e.z, 5);
  }
}

TEST_F(AudioListenerRotatorTest, WithoutAMainCameraTheListenerKeepsItsRotation) {
  engine::GameObject* listener = engine::GameObject::Create("Listener");
  listener->transform()->SetEulerAngles({0, 33, 0});
  auto* rotator = listener->AddComponent<Audio::AudioListenerRotator>();
  world.RunFrames(3);
  EXPECT_EQ(rotator->MainCamera(), nullptr);
  ExpectAngle(listener->transform()->eulerAngles().y, 33);
}

}  // namespace

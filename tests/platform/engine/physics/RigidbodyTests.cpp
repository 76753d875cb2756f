// Rigid bodies: gravity and velocity integration, the force modes and mass, drag, kinematic
// bodies, the explosion impulse and the torque impulse.
#include "platform/engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/MathExpect.h"

namespace {

using namespace engine;
using engine::testing::Near;

struct RigidbodyTest : ::testing::Test {
  TestWorld world{0.02};
  Rigidbody* Body(const char* name, Vector3 at, float mass = 1, bool gravity = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = at;
    auto* rb = g->AddComponent<Rigidbody>();
    rb->mass = mass;
    rb->useGravity = gravity;
    g->AddComponent<SphereCollider>();
    return rb;
  }
};

TEST_F(RigidbodyTest, GravityAndVelocityMoveADynamicBodyStepByStep) {
  Rigidbody* falling = Body("Falling", {0, 0, 0}, 1, true);
  Rigidbody* floating = Body("Floating", {5, 0, 0});
  floating->SetVelocity(Vector3(1, 0, 0));
  world.RunFrames(50);  // one second of 50 steps
  EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
  // Semi-implicit Euler: the velocity first, then the position, so y = -g dt^2 (1 + 2 + ... + 50).
  EXPECT_NEAR(falling->position().y, -9.81f * 0.0004f * 1275, 1e-3f);
  EXPECT_TRUE(Near(floating->position(), Vector3(6, 0, 0), 1e-4f));
  Physics::gravity = Vector3(0, 0, 0);
  world.RunFrames(10);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesAndMass) {
  struct Case {
    ForceMode mode;
    float mass;
    float expected;  // velocity after one step of a push of 10
  } cases[] = {{ForceMode::VelocityChange, 2, 10}, {ForceMode::Impulse, 2, 5}, {ForceMode::Force, 2, 0.1f},
               {ForceMode::Acceleration, 2, 0.2f}};
  for (const Case& c : cases) {
    World::Reset();
    Rigidbody* rb = Body("Body", {0, 0, 0}, c.mass);
    rb->AddForce(Vector3(10, 0, 0), c.mode);
    world.Step();
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
    world.Step();  // forces act for one step only
    EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigidbodyTest, DragSlowsAndKinematicBodiesIgnoreForces) {
  Rigidbody* dragged = Body("Dragged", {0, 0, 0});
  dragged->drag = 5;
  dragged->SetVelocity(Vector3(10, 0, 0));
  world.Step();
  EXPECT_NEAR(dragged->velocity().x, 10 / 1.1f, 1e-4f);

  Rigidbody* fixed = Body("Fixed", {0, 3, 0}, 1, true);
  fixed->isKinematic = true;
  fixed->AddForce(Vector3(0, 100, 0), ForceMode::VelocityChange);
  fixed->SetVelocity(Vector3(3, 0, 0));
  world.RunFrames(5);
  EXPECT_EQ(fixed->position(), Vector3(0, 3, 0));
  EXPECT_EQ(fixed->velocity(), Vector3(3, 0, 0));  // kept, not applied
  fixed->MovePosition(Vector3(2, 3, 0));
  EXPECT_EQ(fixed->position(), Vector3(0, 3, 0));  // at the next step
  world.Step();
  EXPECT_EQ(fixed->position(), Vector3(2, 3, 0));
  fixed->MoveRotation(Quaternion::Euler(0, 90, 0));
  world.Step();
  EXPECT_TRUE(engine::testing::SameRotation(fixed->rotation(), Quaternion::Euler(0, 90, 0)));
}

TEST_F(RigidbodyTest, TheExplosionImpulsePushesDynamicPiecesAndLeavesKinematicOnes) {
  Rigidbody* near = Body("Near", {1, 0, 0});
  Rigidbody* far = Body("Far", {3, 0, 0});
  Rigidbody* held = Body("Held", {0, 0, 1});
  held->isKinematic = true;
  for (Rigidbody* rb : {near, far, held}) rb->AddExplosionForce(5, Vector3::zero, 2, 0.5f, ForceMode::Impulse);
  // Near: 1 from the centre, so half the force, from (0, -0.5, 0) toward it.
  EXPECT_TRUE(Near(near->velocity(), Vector3(1, 0.5f, 0).normalized() * 2.5f, 1e-5f));
  EXPECT_EQ(far->velocity(), Vector3::zero);  // beyond the radius
  EXPECT_EQ(held->velocity(), Vector3::zero);
  world.Step();
  EXPECT_GT(near->position().x, 1.0f);
  EXPECT_GT(near->position().y, 0.0f);
  EXPECT_EQ(held->position(), Vector3(0, 0, 1));
  // A radius of 0 pushes with the whole force at any distance.
  far->AddExplosionForce(4, Vector3::zero, 0, 0, ForceMode::VelocityChange);
  EXPECT_TRUE(Near(far->velocity(), Vector3(4, 0, 0), 1e-5f));
}

TEST_F(RigidbodyTest, TheTorqueImpulseSpinsByTheInertiaOfTheColliders) {
  Rigidbody* piece = Body("Piece", {0, 0, 0});  // a sphere of radius 0.5: a unit box's inertia, 1/6
  piece->angularDrag = 0;
  EXPECT_TRUE(Near(piece->inertiaTensor(), Vector3(1, 1, 1) / 6.0f, 1e-5f));
  piece->AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
  EXPECT_TRUE(Near(piece->angularVelocity(), Vector3(0, 6, 0), 1e-4f));
  world.Step();
  EXPECT_NEAR(piece->transform()->eulerAngles().y, 6 * 0.02f * Mathf::Rad2Deg, 1e-3f);
  // Spinning is capped at maxAngularVelocity radians a second.
  piece->AddTorque(Vector3(0, 10, 0), ForceMode::VelocityChange);
  world.Step();
  EXPECT_NEAR(piece->angularVelocity().magnitude(), 7, 1e-4f);
  Rigidbody* held = Body("Held", {4, 0, 0});
  held->isKinematic = true;
  held->AddTorque(Vector3(5, 5, 5), ForceMode::Impulse);
  world.Step();
  EXPECT_EQ(held->angularVelocity(), Vector3::zero);
  EXPECT_TRUE(engine::testing::SameRotation(held->rotation(), Quaternion::identity));
}

TEST_F(RigidbodyTest, CollidersFollowTheBodyTheyBelongTo) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  auto* box = child->AddComponent<BoxCollider>();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  auto* rb = root->AddComponent<Rigidbody>();  // added later: the child's collider joins it
  EXPECT_EQ(box->attachedRigidbody(), rb);
  child->transform()->SetParent(nullptr);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  child->transform()->SetParent(root->transform());
  EXPECT_EQ(box->attachedRigidbody(), rb);
  Destroy(rb);
  world.Step();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

}  // namespace

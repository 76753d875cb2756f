// A small world's step (the direct pair walk) after many colliders have joined at once: the
// walk's list of boxes has room for every collider a world walked directly can hold, so the
// step allocates nothing, and it still finds the pairs. Counted in the sanitizer build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/HeapCount.h"

namespace {

using namespace engine;
using engine::physics::PhysicsWorld;

class Counter : public Behaviour, public ITriggerEnterHandler {
 public:
  int enters = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
};

TEST(DirectStepRoom, AStepAfterManyCollidersJoinAllocatesNothingAndFindsThePairs) {
  TestWorld world;
  auto sphere = [](const std::string& name, Vector3 at, bool trigger) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    auto* c = g->AddComponent<SphereCollider>();
    c->isTrigger = trigger;
    return c;
  };
  // One touching pair first: its enter warms what delivering enters uses.
  auto* warm = sphere("first", {0, 0, 0}, true)->gameObject()->AddComponent<Counter>();
  sphere("second", {0.5f, 0, 0}, false);
  world.RunFrames(3);
  ASSERT_EQ(warm->enters, 1);
  // Then nearly as many as the direct walk holds, in touching pairs: a trigger and a solid each.
  std::vector<Counter*> counters;
  const int pairs = static_cast<int>(PhysicsWorld::kDirectLimit / 2) - 2;
  for (int i = 0; i < pairs; ++i) {
    const Vector3 at(10.0f * static_cast<float>(i), 50, 0);
    counters.push_back(sphere("trigger" + std::to_string(i), at, true)->gameObject()->AddComponent<Counter>());
    sphere("solid" + std::to_string(i), at + Vector3(0.5f, 0, 0), false);
  }
  ASSERT_LE(PhysicsWorld::Count(), PhysicsWorld::kDirectLimit);
  const bool counting = test_support::CountingHeap();
  const long before = test_support::HeapAllocations();
  PhysicsWorld::Step(0.02f);
  const long allocated = test_support::HeapAllocations() - before;
  for (Counter* c : counters) EXPECT_EQ(c->enters, 1) << c->gameObject()->name;
  if (!counting) GTEST_SKIP() << "allocations are counted in the sanitizer build only";
  EXPECT_EQ(allocated, 0) << "the step after " << 2 * pairs << " colliders joined";
}

}  // namespace

// Physics queries: the nearest ray hit with masks and the trigger rule, overlap spheres and boxes,
// large colliders, what queries see between steps, and the grid against a brute-force search.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsPaths.h"
#include "tests/platform/engine/MathExpect.h"

namespace {

using namespace engine;
using engine::testing::Near;

struct QueryTest : ::testing::TestWithParam<size_t> {
  TestWorld world{0.02};
  engine::testing::DirectLimit limit{GetParam()};  // the grid or the direct paths
  template <class C = SphereCollider>
  C* Make(const char* name, Vector3 at, int layer = 0, bool trigger = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = at;
    g->layer = layer;
    C* c = g->AddComponent<C>();
    c->isTrigger = trigger;
    return c;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& list) {
    std::vector<std::string> out;
    for (Collider* c : list) out.push_back(c->gameObject()->name);
    return out;
  }
};

TEST_P(QueryTest, RaycastReportsTheNearestHitWithinMaskAndTriggerRule) {
  // Along +Z from the origin: a trigger part at 5 (layer 9), a wall at 10 (layer 8), a far wall at
  // 20 (layer 0), and an object on the ignore-raycast layer at 2.
  Make("Part", {0, 0, 5}, 9, true);
  Make<BoxCollider>("Wall", {0, 0, 10}, 8);
  Make<BoxCollider>("Far", {0, 0, 20}, 0);
  Make("Hidden", {0, 0, 2}, 2);
  world.Step();
  struct Case {
    const char* what;
    float maxDistance;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    const char* hit;
    float distance;
  } cases[] = {
      {"default layers hit the trigger first", Physics::Infinity, LayerMask::DefaultRaycastLayers(),
       QueryTriggerInteraction::UseGlobal, "Part", 4.5f},
      {"every layer: the ignore-raycast one too", Physics::Infinity, LayerMask::Everything(),
       QueryTriggerInteraction::UseGlobal, "Hidden", 1.5f},
      {"triggers ignored", Physics::Infinity, LayerMask::DefaultRaycastLayers(), QueryTriggerInteraction::Ignore, "Wall",
       9.5f},
      {"only the wall's layer", Physics::Infinity, LayerMask::Of(8), QueryTriggerInteraction::UseGlobal, "Wall", 9.5f},
      {"the mask of layers 0 and 9", Physics::Infinity, LayerMask::Of(0) | LayerMask::Of(9), QueryTriggerInteraction::Ignore, "Far",
       19.5f},
      {"too short", 4, LayerMask::DefaultRaycastLayers(), QueryTriggerInteraction::UseGlobal, nullptr, 0},
      {"an empty mask", Physics::Infinity, LayerMask::Nothing(), QueryTriggerInteraction::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast(Vector3::zero, Vector3::forward, hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(found, c.hit != nullptr) << c.what;
    EXPECT_EQ(found, Physics::Raycast(Vector3::zero, Vector3::forward, c.maxDistance, c.mask, c.triggers)) << c.what;
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject()->name, c.hit) << c.what;
    EXPECT_EQ(hit.transform, hit.collider->transform()) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    EXPECT_TRUE(Near(hit.point, Vector3(0, 0, c.distance), 1e-4f)) << c.what;
    EXPECT_TRUE(Near(hit.normal, Vector3::back, 1e-4f)) << c.what;
  }
  // The global switch decides for queries that do not say.
  Physics::queriesHitTriggers = false;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Wall");
}

TEST_P(QueryTest, TheHitNamesTheCollidersOwnTransformAndItsBody) {
  GameObject* unit = GameObject::Create("Unit");
  unit->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* part = GameObject::Create("Part", unit->transform());
  part->transform()->localPosition = Vector3(0, 0, 6);
  part->AddComponent<BoxCollider>();
  world.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3(0, 0, -1), Vector3::forward), hit));
  EXPECT_EQ(hit.transform, part->transform());
  EXPECT_EQ(hit.rigidbody, unit->GetComponent<Rigidbody>());
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
}

TEST_P(QueryTest, RaysFromAboveFindTheGroundAndLargeColliders) {
  BoxCollider* ground = Make<BoxCollider>("Ground", {0, -0.5f, 0});
  ground->size = Vector3(400, 1, 400);  // spans far more than the grid's 8 cells
  Make("Ball", {30, 1, 30});
  world.Step();
  RaycastHit hit;
  // A camera ray down on a point of the ground far from anything else.
  ASSERT_TRUE(Physics::Raycast(Vector3(-150, 40, 120), Vector3(0.1f, -1, 0.2f).normalized(), hit));
  EXPECT_EQ(hit.collider, ground);
  EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  // A small collider in front of the ground wins.
  ASSERT_TRUE(Physics::Raycast(Vector3(30, 10, 30), Vector3::down, hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "Ball");
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
  // From below the ground, looking up: the ground from outside.
  ASSERT_TRUE(Physics::Raycast(Vector3(200, -50, 0), Vector3::up, hit));
  EXPECT_NEAR(hit.distance, 49, 1e-3f);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3::up));
}

TEST_P(QueryTest, OverlapSphereAndBoxReturnEveryTouchingColliderInSimulationOrder) {
  Make("A", {0, 0, 0}, 3);
  Make<BoxCollider>("B", {1.2f, 0, 0}, 4);
  Make<CapsuleCollider>("C", {0, 0, 1.8f}, 3, true);
  Make("D", {5, 0, 0}, 3);
  world.Step();
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.5f)), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.5f, LayerMask::Of(3))), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero, 1.5f, LayerMask::Of(3), QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"A"}));
  EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(5, 0, 0), 0.1f)), (std::vector<std::string>{"D"}));
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 9, 0), 1).empty());
  // A box turned 45 degrees reaches B's corner only when turned.
  EXPECT_EQ(Names(Physics::OverlapBox(Vector3(2.4f, 0, 0), Vector3(0.5f, 0.5f, 0.5f))),
            (std::vector<std::string>{}));
  EXPECT_EQ(Names(Physics::OverlapBox(Vector3(2.4f, 0, 0), Vector3(0.5f, 0.5f, 0.5f), Quaternion::Euler(0, 45, 45))),
            (std::vector<std::string>{"B"}));
  // The form without allocation writes as many as fit.
  Collider* results[2] = {nullptr, nullptr};
  EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, 1.5f, results), 2);
  EXPECT_EQ(results[0]->gameObject()->name, "A");
  EXPECT_EQ(results[1]->gameObject()->name, "B");
  EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(5, 0, 0), Vector3(1, 1, 1), results), 1);
}

TEST_P(QueryTest, HugeQueriesStayCheap) {
  for (int i = 0; i < 50; ++i) Make("Ball", {static_cast<float>(i), 0, static_cast<float>(-i)});
  world.Step();
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1e6f).size(), 50u);
  EXPECT_EQ(Physics::OverlapBox(Vector3::zero, Vector3(1e7f, 1e7f, 1e7f)).size(), 50u);
  EXPECT_TRUE(Physics::Raycast(Vector3(-1e6f, 0, 0), Vector3::right, 1e9f));
}

TEST_P(QueryTest, QueriesSeeTheLastStepUnlessToldToSync) {
  SphereCollider* ball = Make("Ball", {0, 0, 0});
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 0.1f).size(), 1u);  // enabled since: seen where enabled
  world.Step();
  ball->transform()->localPosition = Vector3(10, 0, 0);
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 0.1f).size(), 1u);  // still where the step left it
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(10, 0, 0), 0.1f).empty());
  Physics::SyncTransforms();
  EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, 0.1f).empty());
  EXPECT_EQ(Physics::OverlapSphere(Vector3(10, 0, 0), 0.1f).size(), 1u);
  Physics::autoSyncTransforms = true;
  ball->transform()->localPosition = Vector3(-10, 0, 0);
  EXPECT_TRUE(Physics::Raycast(Vector3(-10, 5, 0), Vector3::down));
  ball->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vector3(-10, 5, 0), Vector3::down));
}

TEST_P(QueryTest, TheGridFindsWhatABruteForceSearchFinds) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-30, 30), size(0.1f, 3), angle(0, 360);
  std::vector<Collider*> all;
  for (int i = 0; i < 400; ++i) {
    Vector3 at(pos(rng), pos(rng) * 0.2f, pos(rng));
    int kind = i % 3;
    Collider* c = nullptr;
    if (kind == 0) {
      auto* s = Make("S", at);
      s->radius = size(rng) * 0.5f;
      c = s;
    } else if (kind == 1) {
      auto* b = Make<BoxCollider>("B", at);
      b->size = Vector3(size(rng), size(rng), size(rng));
      c = b;
    } else {
      auto* k = Make<CapsuleCollider>("C", at);
      k->radius = size(rng) * 0.3f;
      k->height = size(rng) * 2;
      c = k;
    }
    c->transform()->SetEulerAngles(Vector3(angle(rng), angle(rng), angle(rng)));
    if (i % 50 == 0) c->transform()->localScale = Vector3(30, 1, 30);  // some large ones
    all.push_back(c);
  }
  Physics::SetBroadPhaseCellSize(1.5f);
  world.Step();
  for (int q = 0; q < 200; ++q) {
    Vector3 centre(pos(rng), pos(rng) * 0.2f, pos(rng));
    float r = size(rng) * 2;
    std::vector<Collider*> expected;
    physics::WorldShape probe = physics::WorldShape::Sphere(centre, r);
    for (Collider* c : all)
      if (physics::Overlap(probe, c->WorldShapeNow())) expected.push_back(c);
    EXPECT_EQ(Physics::OverlapSphere(centre, r), expected) << q;

    Vector3 origin(pos(rng), 10, pos(rng));
    Vector3 dir = Vector3(pos(rng), -20, pos(rng)).normalized();
    float best = Physics::Infinity;
    Collider* nearest = nullptr;
    for (Collider* c : all) {
      float t = 0;
      Vector3 n;
      if (physics::Raycast(c->WorldShapeNow(), origin, dir, best, t, n) && t < best) {
        best = t;
        nearest = c;
      }
    }
    RaycastHit hit;
    bool found = Physics::Raycast(origin, dir, hit, Physics::Infinity, LayerMask::Everything());
    EXPECT_EQ(found, nearest != nullptr) << q;
    if (found && nearest) {
      EXPECT_NEAR(hit.distance, best, 1e-4f) << q;
    }
  }
}

PHYSICS_BOTH_PATHS(QueryTest);

// A small world's step plans its grid only when something asks for it. Whatever asks first (a
// collider joining, a query, the world growing past the direct limit) finds the grid of the boxes
// that step left, not those of an earlier step, nor where the objects stand now.
TEST(DeferredGridPlanTest, TheGridAskedForAfterADirectStepHoldsThatStepsBoxes) {
  TestWorld world{0.02};
  auto make = [](const char* name, Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = at;
    return g->AddComponent<SphereCollider>();
  };
  SphereCollider* ball = nullptr;
  {
    engine::testing::DirectLimit grid{engine::testing::kGridPath};
    ball = make("Ball", Vector3::zero);
    world.Step();  // built with the ball at the origin
  }
  {
    engine::testing::DirectLimit direct{engine::testing::kDirectPath};
    ball->transform()->localPosition = Vector3(10, 0, 0);
    world.Step();  // walked directly, the ball at x = 10
    ball->transform()->localPosition = Vector3(20, 0, 0);  // not seen until a step or a sync
    make("Late", Vector3(10, 0.3f, 0));                   // joins between steps, beside the ball
    physics::PhysicsWorld::SetDirectLimit(engine::testing::kGridPath);  // the grid answers now
    EXPECT_EQ(Physics::OverlapSphere(Vector3(10, 0, 0), 0.1f).size(), 2u);
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero, 0.1f).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(20, 0, 0), 0.1f).empty());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(10, 5, 0), Vector3::down, hit, Physics::Infinity, LayerMask::Everything()));
    EXPECT_NEAR(hit.distance, 4.2f, 1e-4f);  // the top of Late, above the ball
  }
}

}  // namespace

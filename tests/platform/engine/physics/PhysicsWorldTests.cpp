// The simulation's two ways of finding contacts and answering queries: through the broad-phase
// grid, and (in a small world) by testing every collider directly. Both must give the same
// enters and exits in the same order and the same query answers, in busy random worlds and in
// the cases where a deferred grid must still behave as the grid it stands for (colliders enabled
// between steps inside and outside its region).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/ICollisionEnterHandler.h"
#include "platform/engine/physics/ICollisionExitHandler.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "tests/platform/engine/physics/PhysicsPaths.h"

namespace {

using namespace engine;
using Log = std::vector<std::string>;
using engine::testing::DirectLimit;
using engine::testing::kDirectPath;
using engine::testing::kGridPath;

Log journal;

/// Writes every contact its object hears, and on an enter may switch another collider off or on
/// (a handler that changes the simulation in the middle of a step's events).
class Recorder : public Behaviour,
                 public ITriggerEnterHandler,
                 public ITriggerExitHandler,
                 public ICollisionEnterHandler,
                 public ICollisionExitHandler {
 public:
  Collider* toggles = nullptr;
  void OnTriggerEnter(Collider& other) override {
    journal.push_back(gameObject()->name + " enter " + other.gameObject()->name);
    if (toggles) toggles->SetEnabled(!toggles->enabled());
  }
  void OnTriggerExit(Collider& other) override { journal.push_back(gameObject()->name + " exit " + other.gameObject()->name); }
  void OnCollisionEnter(Collider& other) override { journal.push_back(gameObject()->name + " hit " + other.gameObject()->name); }
  void OnCollisionExit(Collider& other) override { journal.push_back(gameObject()->name + " left " + other.gameObject()->name); }
};

struct Mover {
  Rigidbody* body;
  Vector3 centre;
  float radius, phase, speed;
};

/// A random world of about `count` colliders of every kind and role: static solids and triggers,
/// triggers on kinematic bodies circling around, dynamic bodies (solid, or with a trigger on a
/// turned child), colliders under turned and scaled parents, a large floor and a large trigger.
/// Steps it and writes the contacts and, after each step, the answers of a few rays and
/// overlaps, to the journal.
Log Play(unsigned seed, int count, int steps) {
  journal.clear();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> pos(-6, 6), unit(0, 1), angle(0, 360);
  std::vector<Mover> movers;
  std::vector<Rigidbody*> dynamic;
  std::vector<Collider*> all;
  auto shape = [&](GameObject* g) -> Collider* {
    switch (rng() % 3) {
      case 0: {
        auto* s = g->AddComponent<SphereCollider>();
        s->radius = 0.2f + 0.6f * unit(rng);
        return s;
      }
      case 1: {
        auto* b = g->AddComponent<BoxCollider>();
        b->size = Vector3(0.3f + unit(rng), 0.3f + unit(rng), 0.3f + unit(rng));
        return b;
      }
      default: {
        auto* c = g->AddComponent<CapsuleCollider>();
        c->radius = 0.2f + 0.3f * unit(rng);
        c->height = 0.5f + 2 * unit(rng);
        c->direction = static_cast<int>(rng() % 3);
        return c;
      }
    }
  };
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->localPosition = Vector3(0, -1.5f, 0);
  floor->AddComponent<BoxCollider>()->size = Vector3(40, 1, 40);
  floor->AddComponent<Recorder>();
  GameObject* zone = GameObject::Create("Zone");
  zone->transform()->localPosition = Vector3(3, 0, -2);
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->size = Vector3(25, 2, 3);
  zoneBox->isTrigger = true;
  zone->AddComponent<Recorder>();
  for (int i = 0; i < count - 2; ++i) {
    const std::string name = "C" + std::to_string(i);
    const int role = static_cast<int>(rng() % 5);
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = Vector3(pos(rng), pos(rng) * 0.2f, pos(rng));
    g->transform()->localRotation = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
    GameObject* holder = g;
    if (role == 0) {  // static, under a turned and scaled parent
      GameObject* child = GameObject::Create(name + "/part", g->transform());
      child->transform()->localPosition = Vector3(0.5f, 0, 0.2f);
      g->transform()->localScale = Vector3(1.2f, 0.8f, 1);
      holder = child;
    }
    if (role == 2) {  // a trigger on a kinematic body, circling
      auto* rb = g->AddComponent<Rigidbody>();
      rb->isKinematic = true;
      movers.push_back(Mover{rb, g->transform()->localPosition, 0.5f + 2 * unit(rng), 6.28f * unit(rng), 2 + 6 * unit(rng)});
    }
    if (role == 3 || role == 4) {  // a dynamic body: solid, or a trigger on a turned child
      auto* rb = g->AddComponent<Rigidbody>();
      rb->useGravity = false;
      rb->SetVelocity(Vector3(pos(rng), 0, pos(rng)) * (role == 4 ? 8.0f : 1.0f));
      dynamic.push_back(rb);
      if (role == 4) {
        GameObject* hitbox = GameObject::Create(name + "/hitbox", g->transform());
        hitbox->transform()->localRotation = Quaternion::Euler(0, 45, 0);
        holder = hitbox;
      }
    }
    Collider* c = shape(holder);
    c->isTrigger = role == 1 || role == 2 || role == 4;
    holder->AddComponent<Recorder>();
    all.push_back(c);
  }
  // A few handlers switch a collider off or on when they hear an enter.
  for (size_t i = 0; i + 7 < all.size(); i += 7)
    all[i]->GetComponent<Recorder>()->toggles = all[i + 3];
  std::uniform_real_distribution<float> far(-8, 8);
  for (int step = 0; step < steps; ++step) {
    const float t = 0.02f * static_cast<float>(step);
    for (const Mover& m : movers) {
      const float a = m.phase + m.speed * t;
      m.body->MovePosition(m.centre + Vector3(std::cos(a), 0, std::sin(a)) * m.radius);
    }
    for (Rigidbody* rb : dynamic)  // back toward the middle once past the edge
      if (rb->position().sqrMagnitude() > 64) rb->SetVelocity(rb->position() * -1.5f);
    if (step % 13 == 5) all[static_cast<size_t>(step) % all.size()]->transform()->localPosition += Vector3(0.7f, 0, 0);
    Physics::Simulate(0.02f);
    journal.push_back("step " + std::to_string(step));
    for (int q = 0; q < 3; ++q) {
      RaycastHit hit;
      const Vector3 origin(far(rng), 3, far(rng));
      const Vector3 dir = Vector3(far(rng), -6, far(rng)).normalized();
      if (Physics::Raycast(origin, dir, hit, 20.0f, LayerMask::Everything(), QueryTriggerInteraction::Collide))
        journal.push_back("ray " + hit.collider->gameObject()->name + " " + std::to_string(hit.distance));
      else
        journal.push_back("ray none");
      std::string found = "overlap";
      for (Collider* c : Physics::OverlapSphere(Vector3(far(rng), 0, far(rng)), 0.5f + 2 * unit(rng)))
        found += " " + c->gameObject()->name;
      journal.push_back(found);
    }
  }
  Log out;
  out.swap(journal);
  return out;
}

size_t CountWith(const Log& log, const std::string& word) {
  size_t n = 0;
  for (const std::string& line : log) n += line.find(word) != std::string::npos;
  return n;
}

/// The general walk up the hierarchy, every product taken in full.
void GeneralPose(const Transform* t, Vector3& position, Quaternion& rotation, Vector3& scale) {
  position = t->localPosition;
  rotation = t->localRotation;
  scale = t->localScale;
  for (const Transform* p = t->parent(); p; p = p->parent()) {
    position = p->localPosition + p->localRotation * Vector3::Scale(p->localScale, position);
    rotation = p->localRotation * rotation;
    scale = Vector3::Scale(p->localScale, scale);
  }
}

bool SameBits(Vector3 a, Vector3 b) {
  return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
         std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
         std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

TEST(PhysicsWorldTest, ShapesUnderPlainParentsAreBitForBitTheGeneralOnes) {
  // The simulation takes shortcuts for parents with the identity rotation or a scale of one; the
  // shapes it builds must match the full products exactly, signed zeros included.
  const Quaternion minusZero(-0.0f, 0.0f, -0.0f, 1.0f);  // equal to the identity, but not the same bits
  struct Level {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  struct Case {
    const char* what;
    std::vector<Level> levels;  // root first; the collider sits on the last
  } cases[] = {
      {"plain parents", {{{1, 2, 3}, Quaternion::identity, Vector3::one},
                         {{0.5f, 0, -0.25f}, Quaternion::identity, Vector3::one},
                         {{0.1f, 0.2f, 0.3f}, Quaternion::Euler(10, 20, 30), {1.1f, 1.1f, 1.1f}}}},
      {"turned and scaled between plain ones", {{{0, 0, 10}, Quaternion::Euler(0, 37, 0), Vector3::one},
                                                {{-0.0f, 0.45f, 0}, Quaternion::identity, {2, 0.5f, 1}},
                                                {{3, -0.0f, 0}, Quaternion::Euler(0, -15, 0), Vector3::one},
                                                {{0, 0, 0}, Quaternion::identity, Vector3::one}}},
      {"negative zeros everywhere", {{{-0.0f, -0.0f, -0.0f}, Quaternion::identity, Vector3::one},
                                     {{-0.0f, 1, -0.0f}, Quaternion::identity, Vector3::one}}},
      {"negative zeros under a scale", {{{-0.0f, -0.0f, -0.0f}, Quaternion::identity, {2, 2, 2}},
                                        {{-0.0f, -0.0f, 0}, Quaternion::identity, Vector3::one},
                                        {{-0.0f, 1, -0.0f}, Quaternion::identity, Vector3::one}}},
      {"an identity with negative zero parts", {{{1, 0, 0}, minusZero, Vector3::one},
                                                {{-0.0f, -0.0f, -0.0f}, Quaternion::identity, {1, -1, 1}},
                                                {{-0.0f, 0, 0}, minusZero, Vector3::one}}},
      {"a mirrored parent", {{{2, 0, 0}, Quaternion::identity, {-1, 1, 1}},
                             {{0.5f, 0.5f, 0}, Quaternion::Euler(0, 90, 0), Vector3::one}}},
  };
  for (const Case& c : cases) {
    TestWorld world{0.02};
    GameObject* root = GameObject::Create("Root");
    root->transform()->localPosition = Vector3(-0.0f, -0.0f, -0.0f);  // keeps the signs of zero below
    root->AddComponent<Rigidbody>()->isKinematic = true;
    Transform* t = root->transform();
    for (const Level& level : c.levels) {
      t = GameObject::Create("Level", t)->transform();
      t->localPosition = level.position;
      t->localRotation = level.rotation;
      t->localScale = level.scale;
    }
    for (int kind = 0; kind < 6; ++kind) {
      Collider* collider = nullptr;
      if (kind % 3 == 0) {
        collider = t->gameObject()->AddComponent<BoxCollider>();
      } else if (kind % 3 == 1) {
        collider = t->gameObject()->AddComponent<SphereCollider>();
      } else {
        collider = t->gameObject()->AddComponent<CapsuleCollider>();
      }
      collider->center = kind < 3 ? Vector3(0.25f, -0.0f, 0.5f) : Vector3(-0.0f, -0.0f, -0.0f);
      Vector3 p, s;
      Quaternion r;
      GeneralPose(t, p, r, s);
      const physics::WorldShape expected = collider->ComputeShape(p, r, s);
      Bounds bounds;
      ASSERT_TRUE(physics::PhysicsWorld::BodyBounds(root->GetComponent<Rigidbody>(), bounds)) << c.what;
      EXPECT_TRUE(SameBits(bounds.center, expected.bounds.center)) << c.what << ", kind " << kind;
      EXPECT_TRUE(SameBits(bounds.extents, expected.bounds.extents)) << c.what << ", kind " << kind;
      collider->SetEnabled(false);
    }
  }
}

TEST(PhysicsWorldTest, DirectAndGridPathsGiveTheSameContactsAndAnswers) {
  struct Case {
    unsigned seed;
    int colliders;
    float cellSize;
  } cases[] = {
      {1, 12, 2}, {2, 30, 2}, {3, 48, 2}, {4, 48, 0.5f}, {5, 40, 8}, {6, 24, 1},
  };
  for (const Case& c : cases) {
    Log grid, direct;
    {
      TestWorld world{0.02};
      DirectLimit limit(kGridPath);
      Physics::SetBroadPhaseCellSize(c.cellSize);
      grid = Play(c.seed, c.colliders, 150);
    }
    {
      TestWorld world{0.02};
      DirectLimit limit(kDirectPath);
      Physics::SetBroadPhaseCellSize(c.cellSize);
      direct = Play(c.seed, c.colliders, 150);
    }
    EXPECT_EQ(direct, grid) << "seed " << c.seed;
    // The worlds are busy enough to mean something: contacts of every kind come and go.
    EXPECT_GT(CountWith(grid, " enter "), 5u) << "seed " << c.seed;
    EXPECT_GT(CountWith(grid, " exit "), 5u) << "seed " << c.seed;
    EXPECT_GT(CountWith(grid, " hit "), 0u) << "seed " << c.seed;
    EXPECT_GT(CountWith(grid, "ray C"), 10u) << "seed " << c.seed;
  }
}

TEST(PhysicsWorldTest, ACollidersEnabledBetweenStepsMeetsTheQueriesAsTheGridWould) {
  // After a step the queries see the shapes of that step; a collider enabled since joins them at
  // once. One enabled outside the region of the grid the step made (an array grid) sends the next
  // query through a sync, which reads every shape anew: the direct path does the same.
  struct Case {
    const char* what;
    Vector3 newcomer;
    Log expected;
  } cases[] = {
      {"inside the region", Vector3(1, 0, 0), {"at the old place: Ball", "at the new place:", "newcomer: New"}},
      {"outside the region", Vector3(500, 0, 0), {"at the old place:", "at the new place: Ball", "newcomer: New"}},
  };
  for (const size_t limit : {kGridPath, kDirectPath}) {
    for (const Case& c : cases) {
      TestWorld world{0.02};
      DirectLimit direct(limit);
      GameObject* ball = GameObject::Create("Ball");
      ball->AddComponent<SphereCollider>();
      GameObject* post = GameObject::Create("Post");
      post->transform()->localPosition = Vector3(3, 0, 3);
      post->AddComponent<BoxCollider>();
      world.Step();
      ball->transform()->localPosition = Vector3(-2, 0, -2);  // not synced: queries see it at 0
      GameObject* newcomer = GameObject::Create("New");
      newcomer->transform()->localPosition = c.newcomer;
      newcomer->AddComponent<SphereCollider>();
      auto names = [](const char* label, const std::vector<Collider*>& list) {
        std::string out = label;
        for (Collider* col : list) out += " " + col->gameObject()->name;
        return out;
      };
      Log log{names("at the old place:", Physics::OverlapSphere(Vector3::zero, 0.1f)),
              names("at the new place:", Physics::OverlapSphere(Vector3(-2, 0, -2), 0.1f)),
              names("newcomer:", Physics::OverlapSphere(c.newcomer, 0.1f))};
      EXPECT_EQ(log, c.expected) << c.what << (limit ? ", direct" : ", grid");
    }
  }
}

TEST(PhysicsWorldTest, TheDirectPathsHoldUpToTheLimitAndTheGridTakesOverPastIt) {
  // A world growing past the limit between a step and a query: the query builds the grid from the
  // boxes of the last step, and finds what the step left plus the newcomers.
  TestWorld world{0.02};
  DirectLimit limit(4);
  std::vector<GameObject*> row;
  for (int i = 0; i < 4; ++i) {
    GameObject* g = GameObject::Create("S" + std::to_string(i));
    g->transform()->localPosition = Vector3(2.0f * static_cast<float>(i), 0, 0);
    g->AddComponent<SphereCollider>();
    row.push_back(g);
  }
  world.Step();
  row[0]->transform()->localPosition = Vector3(0, 0, 5);  // not synced
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 0.1f).size(), 1u);
  for (int i = 4; i < 8; ++i) {
    GameObject* g = GameObject::Create("S" + std::to_string(i));
    g->transform()->localPosition = Vector3(2.0f * static_cast<float>(i - 4), 0, 1.2f);
    g->AddComponent<SphereCollider>();
  }
  EXPECT_EQ(Physics::ColliderCount(), 8u);
  EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 0.1f).size(), 1u);  // the old place, from the step
  EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 5), 0.1f).empty());
  EXPECT_EQ(Physics::OverlapSphere(Vector3(2, 0, 0.6f), 0.2f).size(), 2u);  // S1 and S5 touch there
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(6, 5, 1.2f), Vector3::down, hit));
  EXPECT_EQ(hit.collider->gameObject()->name, "S7");
}

}  // namespace

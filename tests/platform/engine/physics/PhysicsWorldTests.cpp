// The simulation's two ways of finding contacts and answering queries: through the broad-phase
// grid, and (in a small world) by testing every collider directly. Both must give the same
// enters and exits in the same order and the same query answers, in busy random worlds and in
// the cases where a deferred grid must still behave as the grid it stands for (colliders enabled
// between steps inside and outside its region).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <cstdint>
#include <random>
#include <limits>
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

namespace {

using namespace engine;
using engine::testing::DirectLimit;
using engine::testing::kDirectPath;
using engine::testing::kGridPath;

/// What the simulation answers for a ray straight down over `at`, and what the collider's shape
/// built afresh answers: both a distance, or -1 for a miss.
struct Answers {
  float simulated = -1, fresh = -1;
};
Answers Down(const Collider* c, Vector3 at) {
  const Vector3 origin = at + Vector3(0.01f, 20, 0.02f);
  Answers a;
  RaycastHit hit;
  if (Physics::Raycast(origin, Vector3::down, hit, 50.0f)) a.simulated = hit.distance;
  float t = 0;
  Vector3 n;
  if (physics::Raycast(c->WorldShapeNow(), origin, Vector3::down, 50.0f, t, n)) a.fresh = t;
  return a;
}

TEST(PhysicsWorldTest, KeptShapesFollowEveryInputChangedBehindTheirBack) {
  // The simulation keeps a collider's shape while nothing it is built from changed. Each case
  // changes one input by writing it directly, back and forth at steps where the collider has
  // been still for long, has just stopped moving, and is being watched again after moving; after
  // every step the simulation must see the shape a fresh build gives.
  struct Rig {
    Transform *root, *mid, *leaf, *other;
    Collider* collider;
  };
  struct Case {
    const char* what;
    int kind;   // 0 box, 1 sphere, 2 capsule
    int extra;  // levels of plain holders between mid and leaf
    std::function<void(Rig&, bool)> change;  // true: make the change, false: undo it
  } cases[] = {
      {"the root moves", 0, 0, [](Rig& r, bool on) { r.root->localPosition = on ? Vector3(0, 0, 3) : Vector3::zero; }},
      {"a parent turns", 0, 0,
       [](Rig& r, bool on) { r.mid->localRotation = on ? Quaternion::Euler(0, 90, 0) : Quaternion::identity; }},
      {"a parent scales", 1, 0, [](Rig& r, bool on) { r.mid->localScale = on ? Vector3(3, 3, 3) : Vector3::one; }},
      {"its own object moves", 2, 0,
       [](Rig& r, bool on) { r.leaf->localPosition = on ? Vector3(0, 0, -2) : Vector3(0, 0, 1); }},
      {"its own object turns", 2, 0,
       [](Rig& r, bool on) { r.leaf->localRotation = on ? Quaternion::Euler(0, 0, 90) : Quaternion::identity; }},
      {"its centre moves", 1, 0, [](Rig& r, bool on) { r.collider->center = on ? Vector3(0, 0, 2) : Vector3::zero; }},
      {"a box grows", 0, 0,
       [](Rig& r, bool on) { static_cast<BoxCollider*>(r.collider)->size = on ? Vector3(3, 3, 3) : Vector3::one; }},
      {"a sphere grows", 1, 0,
       [](Rig& r, bool on) { static_cast<SphereCollider*>(r.collider)->radius = on ? 1.5f : 0.5f; }},
      {"a capsule lengthens", 2, 0,
       [](Rig& r, bool on) { static_cast<CapsuleCollider*>(r.collider)->height = on ? 5.0f : 2.0f; }},
      {"a capsule widens", 2, 0,
       [](Rig& r, bool on) { static_cast<CapsuleCollider*>(r.collider)->radius = on ? 1.5f : 0.5f; }},
      {"a capsule lies down", 2, 0,
       [](Rig& r, bool on) { static_cast<CapsuleCollider*>(r.collider)->direction = on ? 0 : 1; }},
      {"it moves under another parent", 0, 0,
       [](Rig& r, bool on) { r.leaf->SetParent(on ? r.other : r.mid, false); }},
      {"it moves to the top of the hierarchy", 1, 0,
       [](Rig& r, bool on) { r.leaf->SetParent(on ? nullptr : r.mid, false); }},
      {"the root of a deep hierarchy moves", 0, 12,
       [](Rig& r, bool on) { r.root->localPosition = on ? Vector3(0, 0, 3) : Vector3::zero; }},
      {"a sign of zero flips", 0, 0,
       [](Rig& r, bool on) { r.root->localPosition = on ? Vector3(-0.0f, 0, -0.0f) : Vector3(0, 0, 0); }},
  };
  for (const size_t path : {kGridPath, kDirectPath}) {
    for (const Case& c : cases) {
      TestWorld world{0.02};  // one physics step a frame
      DirectLimit limit(path);
      Rig r{};
      r.root = GameObject::Create("Root")->transform();
      r.mid = GameObject::Create("Mid", r.root)->transform();
      r.mid->localPosition = Vector3(2, 0, 0);
      r.other = GameObject::Create("Other")->transform();
      r.other->localPosition = Vector3(5, 0, 0);
      Transform* holder = r.mid;
      for (int i = 0; i < c.extra; ++i) holder = GameObject::Create("Holder", holder)->transform();
      r.leaf = GameObject::Create("Leaf", holder)->transform();
      r.leaf->localPosition = Vector3(0, 0, 1);
      if (c.kind == 0) {
        r.collider = r.leaf->gameObject()->AddComponent<BoxCollider>();
      } else if (c.kind == 1) {
        r.collider = r.leaf->gameObject()->AddComponent<SphereCollider>();
      } else {
        r.collider = r.leaf->gameObject()->AddComponent<CapsuleCollider>();
      }
      Vector3 before = r.collider->bounds().center;
      bool on = false, changedSomething = false;
      for (int step = 0; step < 120; ++step) {
        if (step >= 20 && step < 40) r.root->localPosition += Vector3(0.25f, 0, 0);  // moving for a while
        if (step == 40) r.root->localPosition = Vector3::zero;
        for (int at : {47, 52, 53, 60, 61, 75, 90}) {
          if (step != at) continue;
          const Vector3 centre = r.collider->bounds().center;
          const float was = Down(r.collider, centre).fresh;
          on = !on;
          c.change(r, on);
          changedSomething = changedSomething || (r.collider->bounds().center - centre).magnitude() > 0.01f ||
                             std::fabs(Down(r.collider, centre).fresh - was) > 0.01f;
        }
        world.Step();
        const Vector3 centre = r.collider->bounds().center;
        for (Vector3 probe : {centre, before}) {
          const Answers a = Down(r.collider, probe);
          EXPECT_NEAR(a.simulated, a.fresh, 1e-4f) << c.what << ", step " << step << (path ? ", direct" : ", grid");
        }
        before = centre;
      }
      EXPECT_TRUE(changedSomething || std::string(c.what) == "a sign of zero flips") << c.what;
    }
  }
}

/// A row of colliders that a few triggers sweep along x, laid out by `lay` (which names them),
/// stepped for a while with a collider leaving and another joining on the way; the contacts.
Log Sweep(const std::function<void()>& lay) {
  journal.clear();
  lay();
  std::vector<Rigidbody*> runners;
  for (int i = 0; i < 3; ++i) {
    GameObject* g = GameObject::Create("Runner" + std::to_string(i));
    g->transform()->localPosition = Vector3(-4.0f - static_cast<float>(i), 0.3f * static_cast<float>(i), 0);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    auto* box = g->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(0.5f + 0.25f * static_cast<float>(i), 0.5f, 0.5f);
    g->AddComponent<Recorder>();
    runners.push_back(rb);
  }
  GameObject* late = nullptr;
  for (int step = 0; step < 90; ++step) {
    for (size_t i = 0; i < runners.size(); ++i)
      runners[i]->MovePosition(runners[i]->position() + Vector3(0.2f + 0.05f * static_cast<float>(i), 0, 0));
    if (step == 30) runners[1]->GetComponent<BoxCollider>()->SetEnabled(false);
    if (step == 45) {
      late = GameObject::Create("Late");
      late->transform()->localPosition = Vector3(8, 0, 0);
      late->AddComponent<SphereCollider>()->isTrigger = true;
      late->AddComponent<Recorder>();
    }
    if (step == 60) runners[1]->GetComponent<BoxCollider>()->SetEnabled(true);
    Physics::Simulate(0.02f);
    journal.push_back("step " + std::to_string(step));
  }
  Log out;
  out.swap(journal);
  return out;
}

TEST(PhysicsWorldTest, TheDirectSweepAlongXFindsWhatTheGridFinds) {
  // Layouts where walking the boxes in order of their low x could go wrong: boxes touching
  // exactly at their faces, many starting at the same x, boxes inside others, a huge one, solids
  // only met by the triggers, and colliders turned so that their boxes grow.
  auto row = [](const char* name, int count, float spacing, Vector3 size, bool trigger) {
    for (int i = 0; i < count; ++i) {
      GameObject* g = GameObject::Create(std::string(name) + std::to_string(i));
      g->transform()->localPosition = Vector3(spacing * static_cast<float>(i), 0, 0);
      auto* box = g->AddComponent<BoxCollider>();
      box->size = size;
      box->isTrigger = trigger;
      g->AddComponent<Recorder>();
    }
  };
  struct Case {
    const char* what;
    std::function<void()> lay;
  } cases[] = {
      {"faces touching exactly", [&] { row("Touching", 12, 1, Vector3::one, true); }},
      {"a stack at one x", [&] {
         for (int i = 0; i < 10; ++i) {
           GameObject* g = GameObject::Create("Stack" + std::to_string(i));
           g->transform()->localPosition = Vector3(2, 0.4f * static_cast<float>(i) - 2, 0);
           g->AddComponent<BoxCollider>()->size = Vector3(1, 0.5f, 1);
           g->AddComponent<Recorder>();
         }
       }},
      {"boxes inside others", [&] {
         row("Outer", 3, 6, Vector3(5, 5, 5), true);
         row("Inner", 9, 1.5f, Vector3(0.4f, 0.4f, 0.4f), false);
       }},
      {"a huge one", [&] {
         row("Post", 8, 1.7f, Vector3(0.6f, 2, 0.6f), false);
         GameObject* g = GameObject::Create("Ground");
         g->transform()->localPosition = Vector3(0, -0.5f, 0);
         g->AddComponent<BoxCollider>()->size = Vector3(1e6f, 0.5f, 1e6f);
         g->AddComponent<Recorder>();
       }},
      {"layers that never meet, beside a huge box", [&] {
         // Overlapping triggers on a layer that ignores itself, crossing triggers of another.
         Physics::IgnoreLayerCollision(3, 3);
         for (int i = 0; i < 10; ++i) {
           GameObject* g = GameObject::Create("Ignored" + std::to_string(i));
           g->layer = i % 3 == 0 ? 4 : 3;
           g->transform()->localPosition = Vector3(0.5f * static_cast<float>(i), 0, 0);
           auto* box = g->AddComponent<BoxCollider>();
           box->isTrigger = true;
           g->AddComponent<Recorder>();
         }
         GameObject* g = GameObject::Create("Slab");
         g->layer = 3;
         g->AddComponent<BoxCollider>()->size = Vector3(1e6f, 0.2f, 1e6f);
         g->AddComponent<Recorder>();
       }},
      {"turned boxes", [&] {
         for (int i = 0; i < 10; ++i) {
           GameObject* g = GameObject::Create("Turned" + std::to_string(i));
           g->transform()->localPosition = Vector3(1.3f * static_cast<float>(i), 0, 0.2f);
           g->transform()->localRotation = Quaternion::Euler(0, 17.0f * static_cast<float>(i), 30);
           auto* box = g->AddComponent<BoxCollider>();
           box->size = Vector3(1.2f, 0.3f, 0.3f);
           box->isTrigger = i % 2 == 0;
           g->AddComponent<Recorder>();
         }
       }},
  };
  for (const Case& c : cases) {
    Log grid, direct;
    {
      TestWorld world{0.02};
      DirectLimit limit(kGridPath);
      grid = Sweep(c.lay);
    }
    {
      TestWorld world{0.02};
      DirectLimit limit(kDirectPath);
      direct = Sweep(c.lay);
    }
    EXPECT_EQ(direct, grid) << c.what;
    EXPECT_GT(CountWith(grid, " enter "), 3u) << c.what;
    EXPECT_GT(CountWith(grid, " exit "), 3u) << c.what;
  }
}

TEST(PhysicsWorldTest, AColliderAtNaNOrInfinityTouchesNothingAndTheOthersMeetAsWithoutIt) {
  // Its box compares with nothing (or lies beyond every other), so it has no cells and the grid's
  // region and extent leave it out; the rest of the world's contacts are those of the same world
  // without it, on both paths.
  const struct {
    const char* what;
    Vector3 at;
  } lost[] = {
      {"NaN", Vector3(std::nanf(""), 0, 0)},
      {"NaN in y", Vector3(3, std::nanf(""), 0)},
      {"infinity", Vector3(std::numeric_limits<float>::infinity(), 0, 0)},
      {"minus infinity", Vector3(0, 0, -std::numeric_limits<float>::infinity())},
  };
  for (const auto& l : lost)
    for (const size_t path : {kGridPath, kDirectPath}) {
      Log with, without;
      for (const bool add : {false, true}) {
        TestWorld world{0.02};
        DirectLimit limit(path);
        Log log = Sweep([&] {
          for (int i = 0; i < 6; ++i) {
            GameObject* g = GameObject::Create("Post" + std::to_string(i));
            g->transform()->localPosition = Vector3(1.5f * static_cast<float>(i), 0, 0);
            g->AddComponent<BoxCollider>()->isTrigger = true;
            g->AddComponent<Recorder>();
            if (add && i == 2) {
              GameObject* away = GameObject::Create("Lost");
              away->transform()->localPosition = l.at;
              away->AddComponent<SphereCollider>()->isTrigger = true;
              away->AddComponent<Recorder>();
            }
          }
        });
        (add ? with : without) = log;
      }
      const std::string where = std::string(l.what) + (path == kDirectPath ? ", direct" : ", grid");
      EXPECT_EQ(with, without) << where;
      EXPECT_EQ(CountWith(with, "Lost"), 0u) << where;
      EXPECT_GT(CountWith(with, " enter "), 3u) << where;
    }
}

}  // namespace

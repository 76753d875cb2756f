// Trigger contacts across physics steps: enter and exit across moves, enabling and disabling,
// deactivation and reuse, one body's own colliders, the layer matrix, both sides being triggers,
// handlers that change the simulation, and fast projectiles that cross thin parts in one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsPaths.h"

namespace {

using namespace engine;

std::vector<std::string> journal;

/// Writes "<own object> enter|exit <other object>" for every contact it hears.
class Listener : public Behaviour, public ITriggerEnterHandler, public ITriggerExitHandler {
 public:
  std::function<void(Collider*)> onEnter;
  void OnTriggerEnter(Collider& other) override {
    journal.push_back(gameObject()->name + " enter " + other.gameObject()->name);
    if (onEnter) onEnter(&other);
  }
  void OnTriggerExit(Collider& other) override {
    journal.push_back(gameObject()->name + " exit " + other.gameObject()->name);
  }
};

struct TriggerTest : ::testing::TestWithParam<size_t> {
  TestWorld world{0.02};  // one physics step a frame
  engine::testing::DirectLimit limit{GetParam()};  // the grid or the direct paths
  void SetUp() override { journal.clear(); }

  template <class C = SphereCollider>
  C* Make(const char* name, Vector3 at, bool trigger, bool listens = true) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = at;
    C* c = g->AddComponent<C>();
    c->isTrigger = trigger;
    if (listens) g->AddComponent<Listener>();
    return c;
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }
  using Log = std::vector<std::string>;
};

TEST_P(TriggerTest, EnterAndExitFollowTheMoves) {
  Make("Area", {0, 0, 0}, true);
  SphereCollider* ball = Make("Ball", {5, 0, 0}, false, false);
  struct Move {
    float x;
    Log expected;
  } moves[] = {
      {5, {}},
      {0.9f, {"Area enter Ball"}},  // radii 0.5 + 0.5: touching from 1 in
      {0.2f, {}},                   // still inside: nothing more
      {1.0f, {}},                   // exactly touching still counts
      {1.2f, {"Area exit Ball"}},
      {3, {}},
      {0.5f, {"Area enter Ball"}},  // back again: a new enter
      {-8, {"Area exit Ball"}},
  };
  for (const Move& m : moves) {
    ball->transform()->localPosition = Vector3(m.x, 0, 0);
    world.Step();
    EXPECT_EQ(Take(), m.expected) << "at x = " << m.x;
  }
}

TEST_P(TriggerTest, LeavingTheSimulationEndsContactsSilentlyAndComingBackEntersAgain) {
  struct Case {
    const char* what;
    std::function<void(Collider* area, Collider* ball)> leave, back;
  } cases[] = {
      {"the other collider disabled", [](Collider*, Collider* b) { b->SetEnabled(false); },
       [](Collider*, Collider* b) { b->SetEnabled(true); }},
      {"the trigger disabled", [](Collider* a, Collider*) { a->SetEnabled(false); },
       [](Collider* a, Collider*) { a->SetEnabled(true); }},
      {"the other object deactivated", [](Collider*, Collider* b) { b->gameObject()->SetActive(false); },
       [](Collider*, Collider* b) { b->gameObject()->SetActive(true); }},
      {"the trigger's object deactivated", [](Collider* a, Collider*) { a->gameObject()->SetActive(false); },
       [](Collider* a, Collider*) { a->gameObject()->SetActive(true); }},
      // What the pool does with a copy: deactivate and park it, later place and activate it.
      {"the other returned to a pool and reused",
       [](Collider*, Collider* b) {
         b->gameObject()->SetActive(false);
         b->transform()->localPosition = Vector3(100, 0, 0);
       },
       [](Collider*, Collider* b) {
         b->transform()->localPosition = Vector3(0.3f, 0, 0);
         b->gameObject()->SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    World::Reset();
    journal.clear();
    Collider* area = Make("Area", {0, 0, 0}, true);
    Collider* ball = Make("Ball", {0.3f, 0, 0}, false, false);
    world.Step();
    EXPECT_EQ(Take(), (Log{"Area enter Ball"})) << c.what;
    c.leave(area, ball);
    world.RunFrames(3);
    EXPECT_EQ(Take(), Log{}) << c.what << ": no exit on leaving";
    c.back(area, ball);
    world.Step();
    EXPECT_EQ(Take(), (Log{"Area enter Ball"})) << c.what << ": enter again on coming back";
    world.Step();
    EXPECT_EQ(Take(), Log{}) << c.what;
  }
}

TEST_P(TriggerTest, ADestroyedColliderEndsItsContactsWithoutAnExit) {
  Make("Area", {0, 0, 0}, true);
  Collider* ball = Make("Ball", {0.3f, 0, 0}, false, false);
  world.Step();
  EXPECT_EQ(Take(), (Log{"Area enter Ball"}));
  Destroy(ball->gameObject());
  world.RunFrames(2);
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(Physics::ColliderCount(), 1u);
}

TEST_P(TriggerTest, CollidersOfOneBodyNeverTouchEachOther) {
  // A projectile: a body with a solid collider and a trigger on a child, overlapping each other.
  GameObject* shot = GameObject::Create("Shot");
  shot->AddComponent<Rigidbody>()->useGravity = false;
  shot->AddComponent<BoxCollider>();
  GameObject* hitbox = GameObject::Create("Hitbox", shot->transform());
  hitbox->AddComponent<SphereCollider>()->isTrigger = true;
  hitbox->AddComponent<Listener>();
  // An object without a body with two overlapping colliders, one a trigger.
  GameObject* prop = GameObject::Create("Prop");
  prop->transform()->localPosition = Vector3(10, 0, 0);
  prop->AddComponent<SphereCollider>()->isTrigger = true;
  prop->AddComponent<BoxCollider>();
  prop->AddComponent<Listener>();
  world.RunFrames(3);
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(hitbox->GetComponent<SphereCollider>()->attachedRigidbody(), shot->GetComponent<Rigidbody>());
  // A different body touching the same trigger does count.
  Make<BoxCollider>("Wall", {0, 0, 0.5f}, false, false);
  world.Step();
  EXPECT_EQ(Take(), (Log{"Hitbox enter Wall"}));
}

TEST_P(TriggerTest, TheLayerMatrixKeepsLayersApart) {
  Collider* area = Make("Area", {0, 0, 0}, true);
  Collider* ball = Make("Ball", {0.3f, 0, 0}, false, false);
  area->gameObject()->layer = 8;
  ball->gameObject()->layer = 9;
  Physics::IgnoreLayerCollision(9, 8);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
  world.RunFrames(2);
  EXPECT_EQ(Take(), Log{});
  ball->gameObject()->layer = 40;  // layers count modulo 32: 40 is layer 8, which touches itself
  world.Step();
  EXPECT_EQ(Take(), (Log{"Area enter Ball"}));
  ball->gameObject()->layer = 9;
  world.Step();
  EXPECT_EQ(Take(), (Log{"Area exit Ball"}));
  Physics::IgnoreLayerCollision(8, 9, false);
  world.Step();
  EXPECT_EQ(Take(), (Log{"Area enter Ball"}));
}

TEST_P(TriggerTest, TwoTriggersBothHearEachOtherAndExitsComeBeforeEnters) {
  Make("A", {0, 0, 0}, true);
  Collider* b = Make("B", {0.5f, 0, 0}, true);
  Collider* c = Make("C", {10, 0, 0}, false, false);
  world.Step();
  EXPECT_EQ(Take(), (Log{"A enter B", "B enter A"}));
  // In one step B leaves A and C arrives in A: the exit is heard first.
  b->transform()->localPosition = Vector3(5, 0, 0);
  c->transform()->localPosition = Vector3(0.2f, 0, 0);
  world.Step();
  EXPECT_EQ(Take(), (Log{"A exit B", "B exit A", "A enter C"}));
  // B comes back as a solid: only the trigger side hears it, and its leaving.
  b->transform()->localPosition = Vector3(-0.5f, 0, 0);
  b->isTrigger = false;
  world.Step();
  EXPECT_EQ(Take(), (Log{"A enter B"}));
  b->transform()->localPosition = Vector3(-5, 0, 0);
  world.Step();
  EXPECT_EQ(Take(), (Log{"A exit B"}));
}

TEST_P(TriggerTest, AHandlerThatTakesACollidersOutStopsItsOtherEventsOfTheStep) {
  Collider* area = Make("Area", {0, 0, 0}, true);
  Collider* first = Make("First", {0.2f, 0, 0}, false, false);
  Collider* second = Make("Second", {-0.2f, 0, 0}, false, false);
  // On the first enter, the handler switches the second collider off and spawns a third inside.
  GameObject* third = nullptr;
  area->GetComponent<Listener>()->onEnter = [&](Collider* other) {
    if (other != first) return;
    second->SetEnabled(false);
    third = GameObject::Create("Third");
    third->AddComponent<SphereCollider>();
  };
  world.Step();
  EXPECT_EQ(Take(), (Log{"Area enter First"}));
  world.Step();  // the collider enabled during the last step is found in this one
  EXPECT_EQ(Take(), (Log{"Area enter Third"}));
  ASSERT_NE(third, nullptr);
  Destroy(area->gameObject());
  world.Step();
  EXPECT_EQ(Take(), Log{});
}

TEST_P(TriggerTest, FastProjectilesReportThePartTheyCrossInOneStep) {
  // A slab 0.2 thick, and projectiles of each shape flying at it from 3 units away.
  struct Shot {
    const char* shape;
    float speed;
  } shots[] = {{"sphere", 10}, {"sphere", 100}, {"sphere", 1000}, {"box", 10}, {"box", 100},
               {"box", 1000},  {"capsule", 10}, {"capsule", 100}, {"capsule", 1000}};
  for (const Shot& s : shots) {
    World::Reset();
    journal.clear();
    GameObject* part = GameObject::Create("Part");
    part->AddComponent<BoxCollider>()->size = Vector3(1, 1, 0.2f);
    part->AddComponent<Listener>();
    part->GetComponent<BoxCollider>()->isTrigger = true;

    GameObject* shot = GameObject::Create("Shot");
    shot->transform()->localPosition = Vector3(0, 0, -3);
    auto* body = shot->AddComponent<Rigidbody>();
    body->useGravity = false;
    std::string kind = s.shape;
    if (kind == "sphere") shot->AddComponent<SphereCollider>()->radius = 0.05f;
    if (kind == "box") shot->AddComponent<BoxCollider>()->size = Vector3(0.1f, 0.1f, 0.1f);
    if (kind == "capsule") {
      auto* c = shot->AddComponent<CapsuleCollider>();
      c->radius = 0.05f;
      c->height = 0.3f;
      c->direction = 2;
    }
    body->AddForce(Vector3(0, 0, s.speed), ForceMode::VelocityChange);
    world.RunSeconds(1);
    EXPECT_EQ(Take(), (Log{"Part enter Shot", "Part exit Shot"})) << s.shape << " at " << s.speed;
    EXPECT_GT(shot->transform()->position().z, 3.0f) << s.shape << " at " << s.speed;
  }
}

TEST_P(TriggerTest, AFastTriggerReportsEveryPartItPassesInOneStep) {
  // The projectile's hit volume is the trigger here; three thin parts stand 2 apart on its way and
  // a fourth beside it. At 1,000 units a second it passes them all within one 0.02 s step.
  for (int i = 0; i < 3; ++i) {
    BoxCollider* part = Make<BoxCollider>(("Part" + std::to_string(i)).c_str(), {0, 0, 2.0f * i}, false, false);
    part->size = Vector3(1, 1, 0.2f);
  }
  Make<BoxCollider>("Aside", {3, 0, 2}, false, false)->size = Vector3(1, 1, 0.2f);
  GameObject* shot = GameObject::Create("Shot");
  shot->transform()->localPosition = Vector3(0, 0, -5);
  auto* body = shot->AddComponent<Rigidbody>();
  body->useGravity = false;
  auto* hitbox = shot->AddComponent<SphereCollider>();
  hitbox->radius = 0.05f;
  hitbox->isTrigger = true;
  shot->AddComponent<Listener>();
  world.Step();
  body->SetVelocity(Vector3(0, 0, 1000));
  world.Step();
  EXPECT_EQ(Take(), (Log{"Shot enter Part0", "Shot enter Part1", "Shot enter Part2"}));
  world.Step();
  EXPECT_EQ(Take(), (Log{"Shot exit Part0", "Shot exit Part1", "Shot exit Part2"}));
}

TEST_P(TriggerTest, ATeleportIsNotSwept) {
  Make<BoxCollider>("Part", {0, 0, 0}, true)->size = Vector3(1, 1, 0.2f);
  GameObject* shot = GameObject::Create("Shot");
  shot->transform()->localPosition = Vector3(0, 0, -3);
  shot->AddComponent<Rigidbody>()->isKinematic = true;
  shot->AddComponent<SphereCollider>()->radius = 0.05f;
  world.Step();
  shot->GetComponent<Rigidbody>()->SetPosition(Vector3(0, 0, 3));  // jumps over the part
  world.Step();
  EXPECT_EQ(Take(), Log{});
  shot->GetComponent<Rigidbody>()->MovePosition(Vector3(0, 0, -3));  // moves back through it
  world.Step();
  EXPECT_EQ(Take(), (Log{"Part enter Shot"}));
  EXPECT_EQ(shot->transform()->position(), Vector3(0, 0, -3));
  world.Step();
  EXPECT_EQ(Take(), (Log{"Part exit Shot"}));
}

TEST_P(TriggerTest, SizeAndTriggerFlagMayChangeBetweenSteps) {
  auto* area = Make("Area", {0, 0, 0}, true);
  Make("Ball", {3, 0, 0}, false, false);
  world.Step();
  EXPECT_EQ(Take(), Log{});
  area->radius = 2.6f;  // a vision growing its range
  world.Step();
  EXPECT_EQ(Take(), (Log{"Area enter Ball"}));
  area->radius = 1;
  world.Step();
  EXPECT_EQ(Take(), (Log{"Area exit Ball"}));
}

TEST_P(TriggerTest, StepsFollowGameTimeAtTheFixedStep) {
  GameObject* g = GameObject::Create("Faller");
  auto* body = g->AddComponent<Rigidbody>();
  g->AddComponent<SphereCollider>();
  // 30 frames a second: 1.5 steps of 0.02 s a frame on average, 50 steps a second.
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 30);
  // v = g t after 50 steps of semi-implicit Euler.
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.25f);
  // A paused game does not step.
  Time::setTimeScale(0);
  Vector3 before = g->transform()->position();
  for (int i = 0; i < 10; ++i) world.Step(1.0 / 30);
  EXPECT_EQ(g->transform()->position(), before);
  Time::setTimeScale(1);
}

PHYSICS_BOTH_PATHS(TriggerTest);

}  // namespace

// Collisions between solids: they need a dynamic body, both sides hear them, they end when the
// bodies part, and triggers never make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/ICollisionEnterHandler.h"
#include "platform/engine/physics/ICollisionExitHandler.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/platform/engine/physics/PhysicsPaths.h"

namespace {

using namespace engine;
using Log = std::vector<std::string>;

// Handlers write here from inside world.Step(), so it lives outside the fixture; SetUp empties it
// because the tests share it.
Log journal;

// Each line starts with the name of the listener, so one collision between two solids gives two
// lines. Trigger exits are not recorded.
class Contacts : public Behaviour, public ICollisionEnterHandler, public ICollisionExitHandler, public ITriggerEnterHandler {
 public:
  void OnCollisionEnter(Collider& other) override { journal.push_back(gameObject()->name + " hit " + other.gameObject()->name); }
  void OnCollisionExit(Collider& other) override { journal.push_back(gameObject()->name + " left " + other.gameObject()->name); }
  void OnTriggerEnter(Collider& other) override { journal.push_back(gameObject()->name + " trigger " + other.gameObject()->name); }
};

struct CollisionTest : ::testing::TestWithParam<size_t> {
  TestWorld world{0.02};
  // Declared after world, so it is destroyed first and puts the earlier limit back while the world
  // still exists.
  engine::testing::DirectLimit limit{GetParam()};  // the grid or the direct paths
  void SetUp() override { journal.clear(); }
  // Gravity is off, so a body moves only by the velocity a test gives it. Without a body,
  // `kinematic` has no effect.
  GameObject* Solid(const char* name, Vector3 at, bool body, bool kinematic = false) {
    GameObject* g = GameObject::Create(name);
    g->transform()->localPosition = at;
    if (body) {
      auto* rb = g->AddComponent<Rigidbody>();
      rb->useGravity = false;
      rb->isKinematic = kinematic;
    }
    g->AddComponent<BoxCollider>();
    g->AddComponent<Contacts>();
    return g;
  }
  // The swap leaves the journal empty, so each check sees only what was logged since the last one.
  Log Take() {
    Log out;
    out.swap(journal);
    return out;
  }
};

TEST_P(CollisionTest, ADynamicBodyCollidesWithSolidsAndBothSidesHearIt) {
  Solid("Floor", {0, 0, 0}, false);
  GameObject* piece = Solid("Piece", {0, 3, 0}, true);
  piece->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, -50, 0));  // 1 a step
  world.Step();  // at 2: apart
  EXPECT_EQ(Take(), Log{});
  // The boxes are 1 wide, so with centres 1 apart their faces just meet, and that already counts
  // as a contact.
  world.Step();  // at 1: touching
  EXPECT_EQ(Take(), (Log{"Floor hit Piece", "Piece hit Floor"}));
  world.Step();  // at 0: still overlapping, nothing new (bodies pass through)
  EXPECT_EQ(Take(), Log{});
  world.Step();  // at -1: still touching
  EXPECT_EQ(Take(), Log{});
  world.Step();  // at -2: apart again
  EXPECT_EQ(Take(), (Log{"Floor left Piece", "Piece left Floor"}));
}

TEST_P(CollisionTest, SolidsWithoutADynamicBodyNeverCollide) {
  struct Case {
    const char* what;
    bool aBody, aKinematic, bBody, bKinematic;
    bool collide;
  } cases[] = {
      {"two static solids", false, false, false, false, false},
      {"kinematic and static", true, true, false, false, false},
      {"two kinematic bodies", true, true, true, true, false},
      {"dynamic and kinematic", true, false, true, true, true},
      {"two dynamic bodies", true, false, true, false, true},
  };
  for (const Case& c : cases) {
    // All cases run in one fixture world; without the reset, the solids of earlier cases would add
    // their own contacts.
    World::Reset();
    journal.clear();
    Solid("A", {0, 0, 0}, c.aBody, c.aKinematic);
    Solid("B", {0.5f, 0, 0}, c.bBody, c.bKinematic);
    world.Step();
    // Centres 0.5 apart always overlap, so only the bodies decide: two lines for a collision, one
    // from each side, or none.
    EXPECT_EQ(Take().size(), c.collide ? 2u : 0u) << c.what;
  }
}

TEST_P(CollisionTest, ATriggerMakesATriggerContactNotACollision) {
  Solid("Piece", {0, 0, 0}, true);
  GameObject* zone = Solid("Zone", {0.5f, 0, 0}, false);
  // Set before the first step, so the pair is never simulated as two solids.
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  world.Step();
  EXPECT_EQ(Take(), (Log{"Zone trigger Piece"}));
  // Made kinematic, the piece stops making collisions with a solid it overlaps.
  GameObject* wall = Solid("Wall", {-0.6f, 0, 0}, false);
  (void)wall;
  // Wall and Zone are 1.1 apart and do not touch. Zone still overlaps Piece, but its enter is not
  // repeated.
  world.Step();
  EXPECT_EQ(Take(), (Log{"Piece hit Wall", "Wall hit Piece"}));
  GameObject::Find("Piece")->GetComponent<Rigidbody>()->isKinematic = true;
  // Nothing has moved: the exit comes because neither side has a dynamic body any more.
  world.Step();
  EXPECT_EQ(Take(), (Log{"Piece left Wall", "Wall left Piece"}));
}

PHYSICS_BOTH_PATHS(CollisionTest);

}  // namespace

// Trigger areas and visions on the physics stand-in: contacts become events, a vision lists what
// its areas hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/interactions/IDetectable.h"
#include "combat/interactions/RadialVision.h"
#include "combat/interactions/TriggerArea.h"
#include "combat/interactions/Vision.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using Core::Characters::Interactions::Detectable::IDetectable;
using Core::Characters::Interactions::Detectable::RadialVision;
using Core::Characters::Interactions::Detectable::TriggerArea;
using Core::Characters::Interactions::Detectable::Vision;
using engine::GameObject;
using engine::Vector3;

// An object that a vision can list. It never raises `detection` on its own: the test raises it by
// hand with true or false, to play an object that turns available or unavailable while it stands
// inside an area.
class Seen : public engine::Behaviour, public IDetectable {
 public:
  DetectionEvent& OnDetectionAvailable() override { return detection; }
  DetectionEvent detection;
};

class DetectionTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetConsoleEnabled(false); }
  /// A trigger area with a sphere of radius r at `at`, under `parent`.
  TriggerArea* Area(const char* name, Vector3 at, float r, engine::Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetPosition(at);
    auto* sphere = g->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = r;
    auto* area = g->AddComponent<TriggerArea>();
    area->trigger = sphere;
    return area;
  }
  // The collider is not marked as a trigger and reaches 0.25 past `at`, so it touches an area of
  // radius r once the two centres are closer than r + 0.25. The distances in the tests follow from
  // that sum.
  GameObject* Thing(const char* name, Vector3 at, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition(at);
    g->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    return g;
  }
  std::vector<std::string> log;
  engine::TestWorld world{0.02};
};

// The mask names the layers to ignore, not the ones to hear: a contact is dropped only when the
// filter is on and the bit of the object's layer is set.
TEST_F(DetectionTest, TriggerAreaRelaysContactsThroughItsLayerFilter) {
  struct Case {
    const char* name;
    bool filter;
    int mask;
    int layer;
    bool heard;
  };
  // A layer picks its bit modulo 32: layer 33 gives 33 - 32 = 1, so the mask 1 << 1 silences it.
  const std::vector<Case> cases = {
      {"filter on, layer in the mask", true, 1 << 5, 5, false},
      {"filter on, layer not in the mask", true, 1 << 5, 6, true},
      {"filter off: any layer", false, 1 << 5, 5, true},
      {"layers wrap at 32", true, 1 << 1, 33, false},
      {"layer 31 (the sign bit)", true, static_cast<int>(1u << 31), 31, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerArea* area = Area("Area", {x, 0, 0}, 1);
    area->useLayerFilter = c.filter;
    // The case with bit 31 is negative as an int; the cast to uint32_t brings back the same bit
    // pattern.
    area->ignoreLayer = engine::LayerMask(static_cast<uint32_t>(c.mask));
    // Both listeners write to this by reference, so it is declared before their handles and
    // outlives them.
    std::vector<std::string> heard;
    auto in = area->OnEnter.Subscribe([&](engine::Collider& o) { heard.push_back("enter " + o.gameObject()->name); });
    auto out = area->OnExit.Subscribe([&](engine::Collider& o) { heard.push_back("exit " + o.gameObject()->name); });
    // The centres are 0.5 apart, well under 1 + 0.25, so the next step reports the entry. The
    // later move to a distance of 10 brings the exit.
    GameObject* thing = Thing("Thing", {x + 0.5f, 0, 0}, c.layer);
    world.Step();
    thing->transform()->SetPosition({x + 10, 0, 0});
    world.Step();
    EXPECT_EQ(heard, c.heard ? (std::vector<std::string>{"enter Thing", "exit Thing"}) : std::vector<std::string>{});
    // The areas and things of earlier cases stay in the world. The gap of 100 keeps a thing left
    // at x + 10 some 90 away from the next area, so no case hears another one's contacts.
    x += 100;
  }
}

TEST_F(DetectionTest, VisionListsOnceAndDropsOnLeavingAnyArea) {
  GameObject* eye = GameObject::Create("Eye");
  eye->SetActive(false);  // the areas are wired before it wakes up
  auto* vision = eye->AddComponent<Vision>();
  TriggerArea* near = Area("Near", {0, 0, 0}, 2, eye->transform());
  TriggerArea* far = Area("Far", {1, 0, 0}, 2, eye->transform());
  vision->triggerAreas = {near, far};
  eye->SetActive(true);
  // The size in the text pins the order of work: the list is updated before the event goes out, so
  // a first detection reads "of 1" and the loss of the only entry reads "of 0".
  auto found = vision->OnObjectDetected().Subscribe([&](IDetectable& d, const std::vector<IDetectable*>& all) {
    log.push_back("detected " + dynamic_cast<Seen&>(d).gameObject()->name + " of " + std::to_string(all.size()));
  });
  auto lost = vision->OnObjectMissed().Subscribe([&](IDetectable& d, const std::vector<IDetectable*>& all) {
    log.push_back("missed " + dynamic_cast<Seen&>(d).gameObject()->name + " of " + std::to_string(all.size()));
  });

  GameObject* enemy = Thing("Enemy", {0.5f, 0, 0});  // inside both areas
  auto* seen = enemy->AddComponent<Seen>();
  Thing("Rock", {0.5f, 0, 0.2f});  // no IDetectable: ignored
  // Both areas report the enemy in this step, yet it is listed and announced once.
  world.Step();
  EXPECT_EQ(log, std::vector<std::string>{"detected Enemy of 1"});
  EXPECT_EQ(vision->AllDetectedObjects(), std::vector<IDetectable*>{seen});

  // Near ends contact at 2 + 0.25 = 2.25 from the origin, and 2.8 is beyond that. Far is centred
  // on 1, so the distance is 1.8 and contact goes on. One exit is enough to drop the enemy.
  enemy->transform()->SetPosition({2.8f, 0, 0});  // still inside Far, out of Near
  world.Step();
  EXPECT_EQ(log.back(), "missed Enemy of 0");
  EXPECT_TRUE(vision->AllDetectedObjects().empty());

  // Far never lost contact, so it is the new entry into Near that lists the enemy again.
  enemy->transform()->SetPosition({0.5f, 0, 0});  // back into Near
  world.Step();
  EXPECT_EQ(log.back(), "detected Enemy of 1");

  // A dying enemy says it is no longer available: dropped and announced once; its later exit
  // finds nothing to drop.
  seen->detection(*seen, false);
  EXPECT_EQ(log.back(), "missed Enemy of 0");
  const size_t before = log.size();
  seen->detection(*seen, false);  // not listened to any more
  enemy->transform()->SetPosition({50, 0, 0});
  world.Step();
  EXPECT_EQ(log.size(), before);

  // Available again while listed: it stays listed, and the vision still hears it.
  enemy->transform()->SetPosition({0.5f, 0, 0});
  world.Step();
  // Raising true must not end the vision's subscription; the false that follows is still heard,
  // which proves it.
  seen->detection(*seen, true);
  EXPECT_EQ(vision->AllDetectedObjects().size(), 1u);
  seen->detection(*seen, false);
  EXPECT_EQ(log.back(), "missed Enemy of 0");

  // Destroyed while listed: dropped from the list, never read again.
  world.Step();
  // The enemy was dropped by its own announcement but never left the areas. This small move stays
  // inside both and makes no new entry, so the one object counted below is Other.
  enemy->transform()->SetPosition({0.5f, 0.1f, 0});
  GameObject* other = Thing("Other", {0.4f, 0, 0});
  auto* otherSeen = other->AddComponent<Seen>();
  world.Step();
  EXPECT_EQ(vision->AllDetectedObjects().size(), 1u);
  engine::Destroy(other);
  world.Step();
  EXPECT_TRUE(vision->AllDetectedObjects().empty());
  (void)otherSeen;
}

// The range applies to sphere triggers alone; an area with another shape keeps its size and still
// belongs to the vision.
TEST_F(DetectionTest, RadialVisionResizesItsSpheresOnly) {
  GameObject* eye = GameObject::Create("Eye");
  eye->SetActive(false);
  auto* vision = eye->AddComponent<RadialVision>();
  TriggerArea* sphere = Area("Sphere", {0, 0, 0}, 1, eye->transform());
  GameObject* boxObject = GameObject::Create("Box", eye->transform());
  auto* box = boxObject->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  auto* boxArea = boxObject->AddComponent<TriggerArea>();
  vision->triggerAreas = {sphere, boxArea};
  eye->SetActive(true);
  EXPECT_EQ(boxArea->Trigger(), box);  // the collider on its own object when none is set

  vision->SetRange(7.5f);
  EXPECT_EQ(dynamic_cast<engine::SphereCollider*>(sphere->Trigger())->radius, 7.5f);
  EXPECT_EQ(box->size, Vector3::one);
  // At a distance of 6 the enemy is out of reach of the old radius (1 + 0.25) and of the unit box,
  // so only the resized sphere of 7.5 can find it.
  GameObject* enemy = Thing("Enemy", {6, 0, 0});
  enemy->AddComponent<Seen>();
  world.Step();
  EXPECT_EQ(vision->AllDetectedObjects().size(), 1u);  // the larger sphere reaches it
}

}  // namespace

// The one dispatch path: who receives a call, what handlers may do meanwhile, upward and tree
// sends, and the handler interfaces the battlefield sends through it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Dispatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/animation/IAnimationEventHandler.h"
#include "platform/engine/animation/IAnimatorStateEnterHandler.h"
#include "platform/engine/animation/IAnimatorStateExitHandler.h"
#include "platform/engine/physics/ICollisionEnterHandler.h"
#include "platform/engine/physics/ICollisionExitHandler.h"
#include "platform/engine/physics/ITriggerEnterHandler.h"
#include "platform/engine/physics/ITriggerExitHandler.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

class IHit {
 public:
  virtual ~IHit() = default;
  virtual void OnHit(int damage) = 0;
};
class IHeal {
 public:
  virtual ~IHeal() = default;
  virtual void OnHeal() = 0;
};

/// A behaviour that hears hits, and does what the test asks while it does.
class HitProbe : public Behaviour, public IHit {
 public:
  std::string label;
  std::function<void()> onHit;
  void OnHit(int damage) override {
    trace.push_back(label + " hit " + std::to_string(damage));
    if (onHit) onHit();
  }
};
/// The handler interface is not the first base: the cast must land on the right address.
class Medic : public Behaviour, public IHeal, public IHit {
 public:
  int heals = 0;
  void OnHeal() override { ++heals; }
  void OnHit(int) override { trace.push_back("medic hit"); }
};
class Bystander : public Behaviour {};
/// A plain component (not a behaviour) that hears hits.
class Armour : public Component, public IHit {
 public:
  void OnHit(int damage) override { trace.push_back("armour hit " + std::to_string(damage)); }
};

HitProbe* Probe(GameObject* g, const std::string& label) {
  auto* p = g->AddComponent<HitProbe>();
  p->label = label;
  return p;
}

int SendHit(GameObject* g, int damage) {
  return Dispatch::Send<IHit>(g, [damage](IHit& h) { h.OnHit(damage); }, "OnHit") ? 1 : 0;
}

struct DispatchTest : ::testing::Test {
  TestWorld world;
  void SetUp() override {
    trace.clear();
    Debug::ClearCapture();
    Debug::SetConsoleEnabled(false);
  }
};

TEST_F(DispatchTest, OnlyActiveEnabledImplementersReceiveInComponentOrder) {
  GameObject* g = GameObject::Create("target");
  g->AddComponent<Bystander>();
  Probe(g, "first");
  HitProbe* off = Probe(g, "disabled");
  off->SetEnabled(false);
  g->AddComponent<Armour>();
  Probe(g, "last");
  EXPECT_EQ(SendHit(g, 3), 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"first hit 3", "armour hit 3", "last hit 3"}));

  trace.clear();
  GameObject* none = GameObject::Create("none");
  none->AddComponent<Bystander>();
  EXPECT_EQ(SendHit(none, 1), 0);
  g->SetActive(false);
  EXPECT_EQ(SendHit(g, 1), 0);  // an inactive object receives nothing, plain components included
  EXPECT_EQ(SendHit(nullptr, 1), 0);
  EXPECT_TRUE(trace.empty());

  // A template outside every scene never receives.
  auto tpl = GameObject::CreateTemplate("template");
  Probe(tpl.get(), "template");
  EXPECT_EQ(SendHit(tpl.get(), 1), 0);
  EXPECT_TRUE(trace.empty());
}

TEST_F(DispatchTest, HandlersMayChangeTheObjectWhileTheCallGoesOn) {
  GameObject* g = GameObject::Create("target");
  HitProbe* a = Probe(g, "a");
  HitProbe* b = Probe(g, "b");
  HitProbe* c = Probe(g, "c");
  HitProbe* d = Probe(g, "d");
  a->onHit = [&] {
    DestroyImmediate(b);                 // gone before its turn: skipped
    c->SetEnabled(false);                // disabled before its turn: skipped
    Probe(g, "added");                   // added meanwhile: waits for the next call
  };
  d->onHit = [] { throw std::runtime_error("d broke"); };
  Probe(g, "after the throw");
  SendHit(g, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a hit 1", "d hit 1", "after the throw hit 1"}));
  EXPECT_TRUE(Debug::Contains(LogType::Exception, "d broke\n  (in OnHit of target)"));

  trace.clear();
  a->onHit = nullptr;
  d->onHit = nullptr;
  SendHit(g, 2);
  EXPECT_EQ(trace, (std::vector<std::string>{"a hit 2", "d hit 2", "after the throw hit 2", "added hit 2"}));

  // A handler that destroys its own object: the rest of the call skips what is gone.
  trace.clear();
  a->onHit = [&] { DestroyImmediate(g); };
  SendHit(g, 3);
  EXPECT_EQ(trace, (std::vector<std::string>{"a hit 3"}));
  world.Step();
}

TEST_F(DispatchTest, CallsNestAndTheOuterCallCarriesOn) {
  GameObject* g = GameObject::Create("g");
  GameObject* other = GameObject::Create("other");
  HitProbe* outer = Probe(g, "outer");
  Probe(g, "second");
  Probe(other, "inner");
  int depth = 0;
  outer->onHit = [&] {
    if (depth++ < 2) {
      SendHit(other, depth);
      SendHit(g, 10 + depth);  // the same object again, from inside its own call
    }
  };
  SendHit(g, 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer hit 0", "inner hit 1", "outer hit 11", "inner hit 2",
                                             "outer hit 12", "second hit 12", "second hit 11", "second hit 0"}));
}

TEST_F(DispatchTest, UpwardsFindsTheNearestReceivingAncestor) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  Probe(root, "root");
  HitProbe* midProbe = Probe(mid, "mid");
  leaf->AddComponent<Bystander>();

  EXPECT_EQ(Dispatch::FindUpwards<IHit>(leaf), mid);
  EXPECT_EQ(Dispatch::SendUpwards<IHit>(leaf, [](IHit& h) { h.OnHit(5); }), mid);
  EXPECT_EQ(trace, (std::vector<std::string>{"mid hit 5"}));
  midProbe->SetEnabled(false);
  EXPECT_EQ(Dispatch::FindUpwards<IHit>(leaf), root);
  EXPECT_EQ(Dispatch::FindUpwards<IHeal>(leaf), nullptr);
  EXPECT_EQ(Dispatch::FindUpwards<IHit>(nullptr), nullptr);
}

TEST_F(DispatchTest, TreeSendsCollectEveryReceiverFirstAndSkipInactiveBranches) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* a1 = GameObject::Create("a1", a->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  GameObject* hidden = GameObject::Create("hidden", root->transform());
  HitProbe* rootProbe = Probe(root, "root");
  Probe(a, "a");
  Probe(a1, "a1");
  Probe(b, "b");
  Probe(hidden, "hidden");
  hidden->SetActive(false);
  rootProbe->onHit = [&] {
    Probe(GameObject::Create("late", root->transform()), "late");  // not collected: waits
    b->SetActive(false);                                           // collected, then inactive: skipped
  };
  EXPECT_EQ(Dispatch::SendToTree<IHit>(root, [](IHit& h) { h.OnHit(1); }), 4);
  EXPECT_EQ(trace, (std::vector<std::string>{"root hit 1", "a hit 1", "a1 hit 1"}));
}

TEST_F(DispatchTest, AComponentIsSeenThroughEachInterfaceItImplements) {
  GameObject* g = GameObject::Create("g");
  Medic* medic = g->AddComponent<Medic>();
  HitProbe* probe = Probe(g, "probe");
  Bystander* bystander = g->AddComponent<Bystander>();
  // Asked twice: the second answer comes from what is known of the type.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Dispatch::As<IHeal>(medic), static_cast<IHeal*>(medic));
    EXPECT_EQ(Dispatch::As<IHit>(medic), static_cast<IHit*>(medic));
    EXPECT_EQ(Dispatch::As<IHeal>(probe), nullptr);
    EXPECT_EQ(Dispatch::As<IHit>(bystander), nullptr);
    EXPECT_EQ(Dispatch::As<Behaviour>(bystander), bystander);
    EXPECT_EQ(Dispatch::As<Behaviour>(g->transform()), nullptr);
    EXPECT_EQ(Dispatch::As<Component>(g->transform()), g->transform());
  }
  // A second object of the same type uses the same answers.
  Medic* other = GameObject::Create("other")->AddComponent<Medic>();
  EXPECT_EQ(Dispatch::As<IHit>(other), static_cast<IHit*>(other));
  Dispatch::Send<IHeal>(g, [](IHeal& h) { h.OnHeal(); });
  EXPECT_EQ(medic->heals, 1);
  EXPECT_EQ(other->heals, 0);
}

// What the battlefield sends: contacts carry the other collider, clip events and state reports
// the animator's facts. Components implement them as any handler and are found the same way.
class Unit : public Behaviour,
             public ITriggerEnterHandler,
             public ITriggerExitHandler,
             public ICollisionEnterHandler,
             public ICollisionExitHandler,
             public IAnimationEventHandler,
             public IAnimatorStateEnterHandler,
             public IAnimatorStateExitHandler {
 public:
  void OnTriggerEnter(Collider&) override {}
  void OnTriggerExit(Collider&) override {}
  void OnCollisionEnter(Collider&) override {}
  void OnCollisionExit(Collider&) override {}
  void OnAnimationEvent(const AnimationEvent&) override {}
  void OnAnimatorStateEnter(Animator&, const AnimatorStateInfo&, int) override {}
  void OnAnimatorStateExit(Animator&, const AnimatorStateInfo&, int) override {}
};

TEST_F(DispatchTest, BattlefieldHandlersAreFoundThroughTheSamePath) {
  static_assert(std::is_abstract_v<ITriggerEnterHandler> && std::is_abstract_v<ITriggerExitHandler> &&
                std::is_abstract_v<ICollisionEnterHandler> && std::is_abstract_v<ICollisionExitHandler> &&
                std::is_abstract_v<IAnimationEventHandler> && std::is_abstract_v<IAnimatorStateEnterHandler> &&
                std::is_abstract_v<IAnimatorStateExitHandler>);
  GameObject* g = GameObject::Create("unit");
  Unit* unit = g->AddComponent<Unit>();
  g->AddComponent<Bystander>();
  EXPECT_EQ(Dispatch::As<ITriggerEnterHandler>(unit), static_cast<ITriggerEnterHandler*>(unit));
  EXPECT_EQ(Dispatch::As<ICollisionExitHandler>(unit), static_cast<ICollisionExitHandler*>(unit));
  EXPECT_EQ(Dispatch::As<IAnimatorStateExitHandler>(unit), static_cast<IAnimatorStateExitHandler*>(unit));
  EXPECT_EQ(Dispatch::FindUpwards<IAnimationEventHandler>(g), g);
  int reached = 0;
  EXPECT_TRUE(Dispatch::Send<ITriggerExitHandler>(g, [&](ITriggerExitHandler&) { ++reached; }));
  EXPECT_EQ(reached, 1);
}

}  // namespace

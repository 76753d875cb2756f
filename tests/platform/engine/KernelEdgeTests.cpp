// Edge cases of the object model, the frame and routines: objects destroyed from their own
// callbacks, reentrant hierarchy changes, routines that stop or destroy their own hosts, copies of
// trees full of references, and the transform maths under rotated and scaled parents.
// Run under AddressSanitizer: many of these fail only as a use-after-free report.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <type_traits>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "tests/platform/engine/MathExpect.h"

using namespace engine;
using engine::testing::Near;
using engine::testing::SameRotation;

namespace {

// ---------------------------------------------------------------- callback counting

enum Cb { kAwake, kEnable, kStart, kUpdate, kLate, kDisable, kDestroy, kCbCount };
const char* const kCbNames[] = {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"};

// Counts per label, kept outside the behaviours so they survive them.
std::map<std::string, std::array<int, kCbCount>> counts;
std::vector<std::string> trace;

void Count(const std::string& label, Cb cb) {
  ++counts[label][cb];
  trace.push_back(label + "." + kCbNames[cb]);
}

int Calls(const std::string& label, Cb cb) {
  auto it = counts.find(label);
  return it == counts.end() ? 0 : it->second[cb];
}

/// A behaviour that counts its callbacks and, when armed for its label and a callback, destroys
/// its object or itself from inside that callback and then keeps using its own fields.
class Killer : public Behaviour {
 public:
  struct Plan {
    std::string label;  // which behaviour fires
    Cb when;
    bool immediate;
    bool wholeObject;
  };
  static inline Plan plan{"K", kAwake, false, true};
  static inline bool armed = false;

  static inline std::string nextLabel = "K";  // the label of the next one made
  std::string label = nextLabel;
  int touched = 0;
  int ticks = 0;

  template <class V>
  void Fields(V& v) {
    v("label", label);
  }

  Routine Tick() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }

  void Fire(Cb cb) {
    Count(label, cb);
    if (!armed || cb != plan.when || label != plan.label) return;
    armed = false;
    Object* target = plan.wholeObject ? static_cast<Object*>(gameObject()) : this;
    if (plan.immediate) DestroyImmediate(target);
    else Destroy(target);
    // Still inside the callback: the engine must not have freed this behaviour under us.
    ++touched;
    label += "";
  }
  void Awake() override { Fire(kAwake); }
  void OnEnable() override {
    StartRoutine(Tick(), this);
    Fire(kEnable);
  }
  void Start() override { Fire(kStart); }
  void Update() override { Fire(kUpdate); }
  void LateUpdate() override { Fire(kLate); }
  void OnDisable() override { Fire(kDisable); }
  void OnDestroy() override { Fire(kDestroy); }
};

/// Adds a Killer to a live object: labelled before its Awake runs.
Killer* AddKiller(GameObject* go, const std::string& label) {
  Killer::nextLabel = label;
  Killer* k = go->AddComponent<Killer>();
  Killer::nextLabel = "K";
  return k;
}

/// A template: root "R" with behaviours K and S, a child "C" with behaviour C.
std::unique_ptr<GameObject> MakeKillerTree() {
  auto root = GameObject::CreateTemplate("R");
  root->AddComponent<Killer>()->label = "K";
  root->AddComponent<Killer>()->label = "S";
  GameObject* child = GameObject::Create("C", root->transform());
  child->AddComponent<Killer>()->label = "C";
  return root;
}

struct KernelEdgeTest : ::testing::Test {
  TestWorld world;
  void SetUp() override {
    counts.clear();
    trace.clear();
    Killer::armed = false;
    Debug::ClearCapture();
  }
};

// Each behaviour got as many OnDisable as OnEnable and as many OnDestroy as Awake, at most one
// Start, and nothing of the tree is left in the engine.
void ExpectBalancedAndGone(const std::string& what) {
  for (const char* l : {"K", "S", "C"}) {
    EXPECT_EQ(Calls(l, kEnable), Calls(l, kDisable)) << what << " " << l;
    EXPECT_EQ(Calls(l, kAwake), Calls(l, kDestroy)) << what << " " << l;
    EXPECT_LE(Calls(l, kAwake), 1) << what << " " << l;
    EXPECT_LE(Calls(l, kStart), 1) << what << " " << l;
  }
  EXPECT_EQ(World::BehaviourCount(), 0u) << what;
  EXPECT_EQ(Routines::Count(), 0u) << what;
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0u) << what;
}

TEST_F(KernelEdgeTest, DestroyFromEveryOwnCallback) {
  for (Cb when : {kAwake, kEnable, kStart, kUpdate, kLate, kDisable, kDestroy}) {
    for (bool immediate : {false, true}) {
      for (bool wholeObject : {true, false}) {
        for (const char* who : {"K", "S", "C"}) {
          if (when == kDestroy && !wholeObject) continue;  // OnDestroy comes from destroying the object
          std::string what = std::string(who) + " " + kCbNames[when] + (immediate ? " DestroyImmediate " : " Destroy ") +
                             (wholeObject ? "object" : "self");
          SCOPED_TRACE(what);
          TestWorld w;
          counts.clear();
          Killer::plan = {who, when, immediate, wholeObject};
          Killer::armed = true;
          auto tmpl = MakeKillerTree();
          Ref<GameObject> root(Instantiate(tmpl.get()));
          w.Step();
          if (when == kDisable) root->SetActive(false);
          if (when == kDestroy) Destroy(root.Get());
          w.RunFrames(2);
          EXPECT_FALSE(Killer::armed) << what << ": never fired";
          // What the destruction took: the child alone, the whole tree, or one behaviour.
          std::vector<std::string> dead, alive;
          for (const char* l : {"K", "S", "C"}) {
            bool gone = wholeObject ? (std::string(who) == "C" ? std::string(l) == "C" : true) : std::string(l) == who;
            (gone ? dead : alive).push_back(l);
          }
          if (when == kAwake || when == kEnable) {
            for (const std::string& l : dead) {
              EXPECT_EQ(Calls(l, kStart), 0) << what << " " << l;
              EXPECT_EQ(Calls(l, kUpdate), 0) << what << " " << l;
            }
          }
          if (when != kDisable && when != kDestroy) {
            // The rest of the tree lives on as if nothing happened.
            for (const std::string& l : alive) {
              EXPECT_EQ(Calls(l, kAwake), 1) << what << " " << l;
              EXPECT_EQ(Calls(l, kStart), 1) << what << " " << l;
              EXPECT_GE(Calls(l, kUpdate), 2) << what << " " << l;
              EXPECT_EQ(Calls(l, kDisable), 0) << what << " " << l;
            }
          }
          if (root) Destroy(root.Get());
          w.Step();
          ExpectBalancedAndGone(what);
        }
      }
    }
  }
}

// A third object destroys a parent and its child in the same frame, in either order, each with
// Destroy or DestroyImmediate.
class Director : public Behaviour {
 public:
  std::function<void()> action;
  void Update() override {
    if (auto a = std::move(action)) a();
  }
};

TEST_F(KernelEdgeTest, DestroyParentAndChildInTheSameFrame) {
  struct Case {
    bool childFirst;
    bool parentImmediate;
    bool childImmediate;
  };
  for (const Case& c : {Case{true, false, false}, Case{false, false, false}, Case{true, true, false},
                        Case{true, false, true}, Case{false, true, false}, Case{false, false, true},
                        Case{true, true, true}, Case{false, true, true}}) {
    std::string what = std::string(c.childFirst ? "child first" : "parent first") + (c.parentImmediate ? " P-imm" : " P") +
                       (c.childImmediate ? " C-imm" : " C");
    SCOPED_TRACE(what);
    TestWorld w;
    counts.clear();
    auto tmpl = MakeKillerTree();
    GameObject* parent = Instantiate(tmpl.get());
    GameObject* child = parent->transform()->GetChild(0)->gameObject();
    auto* dir = GameObject::Create("director")->AddComponent<Director>();
    dir->action = [&] {
      auto kill = [](GameObject* g, bool imm) {
        if (imm) DestroyImmediate(g);
        else Destroy(g);
      };
      if (c.childFirst) {
        kill(child, c.childImmediate);
        kill(parent, c.parentImmediate);
      } else {
        kill(parent, c.parentImmediate);
        kill(child, c.childImmediate);
      }
    };
    w.RunFrames(2);
    Destroy(dir->gameObject());
    w.Step();
    for (const char* l : {"K", "S", "C"}) {
      EXPECT_EQ(Calls(l, kDisable), 1) << what << " " << l;
      EXPECT_EQ(Calls(l, kDestroy), 1) << what << " " << l;
    }
    ExpectBalancedAndGone(what);
  }
}

// ---------------------------------------------------------------- first frame, never awoken

TEST_F(KernelEdgeTest, DestroyedBeforeItsFirstFrameGetsNoStartAndNeverAwokenGetsNoOnDestroy) {
  // Created and destroyed before any frame: Awake and OnEnable ran, Start never does.
  GameObject* early = GameObject::Create("early");
  AddKiller(early, "E");
  Destroy(early);
  // An inactive object, and an inactive child under an active parent: never awoken.
  GameObject* sleeping = GameObject::Create("sleeping");
  sleeping->SetActive(false);
  AddKiller(sleeping, "I");
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  child->SetActive(false);
  AddKiller(child, "J");
  // A behaviour disabled before its first frame on an object destroyed later: awoken, never started.
  Killer* off = AddKiller(GameObject::Create("off"), "D");
  off->SetEnabled(false);
  trace.clear();
  world.Step();
  Destroy(sleeping);
  Destroy(parent);
  Destroy(off->gameObject());
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"E.OnDisable", "E.OnDestroy", "D.OnDestroy"}));
  EXPECT_EQ(Calls("E", kAwake), 1);
  EXPECT_EQ(Calls("D", kAwake), 1);
  EXPECT_EQ(Calls("I", kAwake) + Calls("J", kAwake), 0);
  EXPECT_EQ(World::BehaviourCount(), 0u);
}

// ---------------------------------------------------------------- routines

class Host : public Behaviour {
 public:
  static inline std::vector<std::string> events;
  std::vector<std::string> log;
  int value = 0;
  RoutineHandle self;
  bool destroyImmediate = false;

  Routine DestroyMyself() {
    events.push_back("before");
    co_await NextFrame();
    if (destroyImmediate) DestroyImmediate(gameObject());
    else Destroy(gameObject());
    ++value;  // the host's memory is still ours until this step ends
    log.push_back("after destroy");
    events.push_back("after destroy");
    co_await NextFrame();
    events.push_back("never");
  }
  Routine StopMyself() {
    for (int i = 0;; ++i) {
      log.push_back("step " + std::to_string(i));
      if (i == 1) StopRoutine(self);
      co_await NextFrame();
    }
  }
};

TEST_F(KernelEdgeTest, RoutineThatDestroysItsOwnHost) {
  for (bool immediate : {false, true}) {
    TestWorld w;
    Host::events.clear();
    GameObject* go = GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    host->destroyImmediate = immediate;
    Ref<Host> ref(host);
    RoutineHandle h = StartRoutine(host->DestroyMyself(), host);
    w.Step();
    EXPECT_FALSE(ref) << immediate;
    EXPECT_FALSE(IsRunning(h)) << immediate;
    w.RunFrames(3);
    EXPECT_EQ(Host::events, (std::vector<std::string>{"before", "after destroy"})) << immediate;
    EXPECT_EQ(Routines::Count(), 0u) << immediate;
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0u) << immediate;
  }
}

TEST_F(KernelEdgeTest, RoutineThatStopsItselfEndsAtItsNextWait) {
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  host->self = StartRoutine(host->StopMyself(), host);
  world.RunFrames(4);
  EXPECT_EQ(host->log, (std::vector<std::string>{"step 0", "step 1"}));
  EXPECT_FALSE(IsRunning(host->self));
  EXPECT_EQ(Routines::Count(), 0u);
}

Routine CountFrames(int frames, int& steps) {
  for (int i = 0; i < frames; ++i) {
    ++steps;
    co_await NextFrame();
  }
}

// Routines reuse the memory of routines that ended: a handle of an ended routine names nothing,
// even when a new routine took its place, and many short routines in a row leave none behind.
TEST_F(KernelEdgeTest, EndedRoutinesHandlesNameNothingOnceTheirPlaceIsReused) {
  int firstSteps = 0, secondSteps = 0;
  RoutineHandle first = StartRoutine(CountFrames(1, firstSteps));
  world.RunFrames(2);
  ASSERT_FALSE(IsRunning(first));
  RoutineHandle second = StartRoutine(CountFrames(5, secondSteps));
  EXPECT_NE(first, second);
  StopRoutine(first);  // the ended one: the new one goes on
  EXPECT_TRUE(IsRunning(second));
  world.RunFrames(10);
  EXPECT_EQ(secondSteps, 5);
  int total = 0;
  for (int round = 0; round < 200; ++round) {
    StartRoutine(CountFrames(round % 3, total));
    world.Step();
  }
  world.RunFrames(4);
  EXPECT_EQ(total, 199);  // 0 + 1 + 2 + 0 + ... over 200 rounds
  EXPECT_EQ(Routines::Count(), 0u);
}

Routine WaitFor(std::function<bool()> pred, std::vector<std::string>& log) {
  log.push_back("waiting");
  co_await WaitUntil(std::move(pred));
  log.push_back("resumed");
}

TEST_F(KernelEdgeTest, StopRoutineFromInsideItsWaitUntilPredicate) {
  // The predicate stops its own routine, then goes on using its captures and says "done": the
  // routine must not resume.
  std::vector<std::string> log;
  RoutineHandle h;
  std::string big(100, 'x');  // captured by value: lives in the predicate's own storage
  int checks = 0;
  h = StartRoutine(WaitFor(
      [&h, &checks, big] {
        ++checks;
        if (checks == 2) StopRoutine(h);
        return checks >= 2 && big.size() == 100;
      },
      log));
  world.RunFrames(4);
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"waiting"}));
  EXPECT_FALSE(IsRunning(h));
  EXPECT_EQ(Routines::Count(), 0u);

  // The predicate destroys the routine's host at once.
  auto* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> log2;
  RoutineHandle h2 = StartRoutine(WaitFor(
                                      [host, big] {
                                        DestroyImmediate(host->gameObject());
                                        return big.size() == 100;
                                      },
                                      log2),
                                  host);
  world.RunFrames(2);
  EXPECT_EQ(log2, (std::vector<std::string>{"waiting"}));
  EXPECT_FALSE(IsRunning(h2));
  EXPECT_EQ(Routines::Count(), 0u);

  // The predicate asks for its host's destruction at the end of the frame and says "done": a
  // routine never resumes on a destroyed host.
  auto* host3 = GameObject::Create("host3")->AddComponent<Host>();
  std::vector<std::string> log3;
  StartRoutine(WaitFor(
                   [host3] {
                     Destroy(host3->gameObject());
                     return true;
                   },
                   log3),
               host3);
  world.RunFrames(2);
  EXPECT_EQ(log3, (std::vector<std::string>{"waiting"}));
  EXPECT_EQ(Routines::Count(), 0u);
}

Routine Inner(std::vector<std::string>& log, bool throwAtOnce) {
  log.push_back("inner begin");
  if (throwAtOnce) throw std::runtime_error("inner failed at once");
  co_await NextFrame();
  throw std::runtime_error("inner failed later");
}

Routine Middle(std::vector<std::string>& log, bool throwAtOnce) {
  log.push_back("middle begin");
  co_await Inner(log, throwAtOnce);
  log.push_back("middle after inner");
}

Routine OuterOfThree(std::vector<std::string>& log, bool throwAtOnce) {
  co_await Middle(log, throwAtOnce);
  log.push_back("outer after middle");
}

Routine Counter(int& n) {
  for (;;) {
    ++n;
    co_await NextFrame();
  }
}

TEST_F(KernelEdgeTest, NestedRoutineWhoseInnerOneThrowsEndsTheWholeChainOnly) {
  for (bool atOnce : {true, false}) {
    TestWorld w;
    Debug::ClearCapture();
    std::vector<std::string> log;
    int n = 0;
    StartRoutine(Counter(n));
    RoutineHandle h = StartRoutine(OuterOfThree(log, atOnce));
    w.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"middle begin", "inner begin"})) << atOnce;
    EXPECT_FALSE(IsRunning(h)) << atOnce;
    EXPECT_TRUE(Debug::Contains(LogType::Error, atOnce ? "inner failed at once" : "inner failed later"));
    EXPECT_EQ(n, 4) << "an unrelated routine goes on";
    EXPECT_EQ(Routines::Count(), 1u);
  }
}

// ---------------------------------------------------------------- events

class Subscriber : public Behaviour {
 public:
  static inline Event<int> OnHit;
  static inline std::function<void(Subscriber*)> onHit;
  static inline std::vector<std::string> calls;
  std::string label;
  bool resetOnDisable = true;
  int touched = 0;
  Subscription sub;
  void OnEnable() override {
    sub = OnHit.Subscribe([this](int) {
      calls.push_back(label);
      if (onHit) onHit(this);
      ++touched;  // the handler goes on after what it called
    });
  }
  void OnDisable() override {
    if (resetOnDisable) sub.Reset();
  }
};

TEST_F(KernelEdgeTest, EventRaisedWhileAHandlerDestroysSubscribers) {
  struct Case {
    const char* name;
    bool immediate;
    bool destroyOther;  // else its own object
    std::vector<std::string> called;
  };
  for (const Case& c : {Case{"other at once", true, true, {"a"}}, Case{"other deferred", false, true, {"a", "b"}},
                        Case{"own at once", true, false, {"a", "b"}}, Case{"own deferred", false, false, {"a", "b"}}}) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    Subscriber::calls.clear();
    auto* a = GameObject::Create("a")->AddComponent<Subscriber>();
    a->label = "a";
    auto* b = GameObject::Create("b")->AddComponent<Subscriber>();
    b->label = "b";
    Subscriber::onHit = [&](Subscriber* s) {
      if (s != a) return;
      GameObject* target = c.destroyOther ? b->gameObject() : s->gameObject();
      if (c.immediate) DestroyImmediate(target);
      else Destroy(target);
    };
    Subscriber::OnHit.Invoke(1);
    EXPECT_EQ(Subscriber::calls, c.called);
    w.Step();
    Subscriber::onHit = nullptr;
    Subscriber::OnHit.Invoke(2);
    EXPECT_EQ(Subscriber::OnHit.SubscriberCount(), 1u);
  }
}

TEST_F(KernelEdgeTest, EventRaisedInsideAFrameWhileAHandlerDestroysItsOwnObjectAtOnce) {
  // Inside a frame, the subscriber destroys its own object and then touches its fields.
  auto* a = GameObject::Create("a")->AddComponent<Subscriber>();
  a->label = "a";
  a->resetOnDisable = false;  // relies on the subscription's destructor alone
  Subscriber::calls.clear();
  Subscriber::onHit = [](Subscriber* s) { DestroyImmediate(s->gameObject()); };
  auto* dir = GameObject::Create("director")->AddComponent<Director>();
  dir->action = [] { Subscriber::OnHit.Invoke(1); };
  world.Step();
  Subscriber::onHit = nullptr;
  EXPECT_EQ(Subscriber::calls, (std::vector<std::string>{"a"}));
  EXPECT_EQ(Subscriber::OnHit.SubscriberCount(), 0u);  // released with the object by the frame's end
  Subscriber::OnHit.Invoke(2);
  EXPECT_EQ(Subscriber::calls.size(), 1u);
}

// ---------------------------------------------------------------- instantiate

class Linked : public Behaviour {
 public:
  Ref<GameObject> rootRef;
  Ref<Linked> peer;            // the other Linked in the tree (a cycle)
  Ref<Transform> childTransform;
  Ref<GameObject> outside;
  Ref<Component> asComponent;  // a Ref of a base type to a component of the tree
  std::vector<Ref<Transform>> all;
  struct Slot {
    std::string name;
    Ref<Linked> who;
    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("who", who);
    }
  };
  std::vector<Slot> slots;
  int value = 0;

  template <class V>
  void Fields(V& v) {
    v("rootRef", rootRef);
    v("peer", peer);
    v("childTransform", childTransform);
    v("outside", outside);
    v("asComponent", asComponent);
    v("all", all);
    v("slots", slots);
    v("value", value);
  }
};

/// References in a long list (copied as a whole, into a buffer of its own) and on their own.
class HandCopied : public Behaviour {
 public:
  std::vector<Ref<GameObject>> list;
  Ref<GameObject> single;

  template <class V>
  void Fields(V& v) {
    v("list", list);
    v("single", single);
  }
};

TEST_F(KernelEdgeTest, InstantiateRemapsEveryReferenceIntoTheCopy) {
  GameObject* external = GameObject::Create("external");
  auto tmpl = GameObject::CreateTemplate("root");
  GameObject* child = GameObject::Create("child", tmpl->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  auto* a = tmpl->AddComponent<Linked>();
  auto* b = grandchild->AddComponent<Linked>();
  auto* hand = child->AddComponent<HandCopied>();
  a->value = 7;
  a->rootRef = tmpl.get();
  a->peer = b;
  b->peer = a;
  a->childTransform = child->transform();
  a->outside = external;
  a->asComponent = b;
  a->all = {tmpl->transform(), child->transform(), grandchild->transform(), external->transform()};
  a->slots = {{"b", b}, {"self", a}};
  for (int i = 0; i < 20; ++i) hand->list.push_back(i % 2 ? Ref<GameObject>(child) : Ref<GameObject>(external));
  hand->single = grandchild;

  for (int round = 0; round < 2; ++round) {
    GameObject* copy = Instantiate(tmpl.get());
    ASSERT_NE(copy, nullptr);
    GameObject* cChild = copy->transform()->GetChild(0)->gameObject();
    GameObject* cGrand = cChild->transform()->GetChild(0)->gameObject();
    auto* ca = copy->GetComponent<Linked>();
    auto* cb = cGrand->GetComponent<Linked>();
    auto* ch = cChild->GetComponent<HandCopied>();
    ASSERT_TRUE(ca && cb && ch);
    EXPECT_EQ(ca->value, 7);
    EXPECT_EQ(ca->rootRef.Get(), copy);
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->peer.Get(), ca);
    EXPECT_EQ(ca->childTransform.Get(), cChild->transform());
    EXPECT_EQ(ca->outside.Get(), external);
    EXPECT_EQ(ca->asComponent.Get(), cb);
    ASSERT_EQ(ca->all.size(), 4u);
    EXPECT_EQ(ca->all[0].Get(), copy->transform());
    EXPECT_EQ(ca->all[1].Get(), cChild->transform());
    EXPECT_EQ(ca->all[2].Get(), cGrand->transform());
    EXPECT_EQ(ca->all[3].Get(), external->transform());
    ASSERT_EQ(ca->slots.size(), 2u);
    EXPECT_EQ(ca->slots[0].who.Get(), cb);
    EXPECT_EQ(ca->slots[1].who.Get(), ca);
    ASSERT_EQ(ch->list.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ch->list[i].Get(), i % 2 ? cChild : external) << i;
    EXPECT_EQ(ch->single.Get(), cGrand);
    // The template is untouched.
    EXPECT_EQ(a->peer.Get(), b);
    EXPECT_EQ(hand->single.Get(), grandchild);
    EXPECT_EQ(hand->list[1].Get(), child);
  }
  // Copying a copy: references into the first copy point into the second.
  GameObject* first = Instantiate(tmpl.get());
  GameObject* second = Instantiate(first);
  EXPECT_EQ(second->GetComponent<Linked>()->rootRef.Get(), second);
  Destroy(first);
  world.Step();
  EXPECT_EQ(second->GetComponent<Linked>()->peer->gameObject()->transform()->root(), second->transform());
}

TEST_F(KernelEdgeTest, InstantiateOfAnInactiveTemplateWaitsForActivation) {
  auto tmpl = GameObject::CreateTemplate("prefab");
  tmpl->AddComponent<Killer>()->label = "P";
  GameObject* child = GameObject::Create("child", tmpl->transform());
  child->AddComponent<Killer>()->label = "Q";
  GameObject* sleepy = GameObject::Create("sleepy", tmpl->transform());
  sleepy->SetActive(false);
  sleepy->AddComponent<Killer>()->label = "Z";
  tmpl->SetActive(false);

  GameObject* copy = Instantiate(tmpl.get());
  world.Step();
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy());
  copy->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable"}));
  trace.clear();
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"P.Start", "Q.Start", "P.Update", "Q.Update", "P.LateUpdate",
                                             "Q.LateUpdate"}));
  EXPECT_TRUE(tmpl->GetComponent<Killer>() && !tmpl->GetComponent<Killer>()->awakeCalled());
  EXPECT_FALSE(tmpl->activeSelf());
  EXPECT_EQ(Calls("Z", kAwake), 0);
}

class Listening : public Behaviour {
 public:
  static inline Event<> OnPing;
  Event<int> OnOwn;  // an instance event: a copy starts with no subscribers
  Subscription sub;
  SubscriptionSet more;
  int pings = 0;
  void OnEnable() override { sub = OnPing.Subscribe([this] { ++pings; }); }
  void OnDisable() override { sub.Reset(); }
};

// Components are never copied with C++ (Instantiate copies the listed fields into a fresh one),
// and an event is never moved: a moved event would lose its subscribers without a word.
static_assert(!std::is_copy_constructible_v<Listening>);
static_assert(!std::is_move_constructible_v<Event<int>>);

TEST_F(KernelEdgeTest, BehavioursHoldingEventsAndSubscriptionsCanBeCopied) {
  auto tmpl = GameObject::CreateTemplate("listener");
  auto* l = tmpl->AddComponent<Listening>();
  int own = 0;
  auto keep = l->OnOwn.Subscribe([&](int v) { own += v; });
  GameObject* a = Instantiate(tmpl.get());
  GameObject* b = Instantiate(a);
  auto* la = a->GetComponent<Listening>();
  auto* lb = b->GetComponent<Listening>();
  ASSERT_TRUE(la && lb);
  EXPECT_EQ(Listening::OnPing.SubscriberCount(), 2u);
  Listening::OnPing.Invoke();
  EXPECT_EQ(la->pings, 1);
  EXPECT_EQ(lb->pings, 1);
  la->OnOwn.Invoke(5);
  EXPECT_EQ(own, 0);  // the template's subscriber is not copied
  EXPECT_EQ(la->OnOwn.SubscriberCount(), 0u);
  Destroy(a);
  world.Step();
  EXPECT_EQ(Listening::OnPing.SubscriberCount(), 1u);
}

// ---------------------------------------------------------------- hierarchy and activation

class PoseProbe : public Behaviour {
 public:
  static inline std::vector<Vector3> seen;
  void OnEnable() override { seen.push_back(transform()->position()); }
};

TEST_F(KernelEdgeTest, SetParentIntoAnInactiveParentAndOut) {
  GameObject* sleeping = GameObject::Create("sleeping");
  sleeping->transform()->localPosition = Vector3(5, 0, 0);
  sleeping->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
  sleeping->SetActive(false);
  GameObject* awake = GameObject::Create("awake");
  awake->transform()->localPosition = Vector3(0, 10, 0);
  awake->transform()->localScale = Vector3(2, 2, 2);

  GameObject* go = GameObject::Create("mover");
  go->transform()->localPosition = Vector3(1, 2, 3);
  AddKiller(go, "M");
  auto* probe = go->AddComponent<PoseProbe>();
  (void)probe;
  PoseProbe::seen.clear();
  world.Step();
  int ticks = go->GetComponent<Killer>()->ticks;

  go->transform()->SetParent(sleeping->transform(), true);
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_EQ(Calls("M", kDisable), 1);
  EXPECT_TRUE(Near(go->transform()->position(), Vector3(1, 2, 3)));
  world.RunFrames(2);
  EXPECT_EQ(go->GetComponent<Killer>()->ticks, ticks);  // its routine ended with OnDisable

  go->transform()->SetParent(awake->transform(), true);
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_EQ(Calls("M", kEnable), 2);
  // OnEnable already sees the kept world position.
  ASSERT_EQ(PoseProbe::seen.size(), 1u);
  EXPECT_TRUE(Near(PoseProbe::seen[0], Vector3(1, 2, 3), 1e-4f));
  go->transform()->SetParent(sleeping->transform(), true);
  go->transform()->SetParent(nullptr, true);
  ASSERT_EQ(PoseProbe::seen.size(), 2u);
  EXPECT_TRUE(Near(PoseProbe::seen[1], Vector3(1, 2, 3), 1e-4f));
  go->transform()->SetParent(sleeping->transform(), true);
  go->transform()->SetParent(awake->transform(), true);
  ASSERT_EQ(PoseProbe::seen.size(), 3u);
  EXPECT_TRUE(Near(PoseProbe::seen[2], Vector3(1, 2, 3), 1e-4f));
  EXPECT_TRUE(Near(go->transform()->localPosition, Vector3(0.5f, -4, 1.5f), 1e-4f));
  world.Step();
  EXPECT_GT(go->GetComponent<Killer>()->ticks, ticks);  // a new routine from OnEnable
  EXPECT_EQ(Calls("M", kStart), 1);
}

/// Toggles its object's active state from inside its own activation callbacks, once.
class Toggler : public Behaviour {
 public:
  static inline bool offInEnable = false;
  static inline bool onInDisable = false;
  std::string label = "T";
  template <class V>
  void Fields(V& v) {
    v("label", label);
  }
  void OnEnable() override {
    Count(label, kEnable);
    if (offInEnable) {
      offInEnable = false;
      gameObject()->SetActive(false);
    }
  }
  void OnDisable() override {
    Count(label, kDisable);
    if (onInDisable) {
      onInDisable = false;
      gameObject()->SetActive(true);
    }
  }
  void Start() override { Count(label, kStart); }
  void Update() override { Count(label, kUpdate); }
};

TEST_F(KernelEdgeTest, SetActiveToggledInsideOnEnableAndOnDisable) {
  // Each behaviour ends with one more OnEnable than OnDisable exactly when it is active and
  // enabled, and gets Updates only then.
  auto check = [](GameObject* root, const std::string& what) {
    for (const char* l : {"T", "U", "V"}) {
      bool on = false;
      for (Toggler* t : root->GetComponentsInChildren<Toggler>(true))
        if (t->label == l) on = t->isActiveAndEnabled();
      EXPECT_EQ(Calls(l, kEnable) - Calls(l, kDisable), on ? 1 : 0) << what << " " << l;
    }
  };
  auto build = [] {
    auto t = GameObject::CreateTemplate("root");
    t->AddComponent<Toggler>()->label = "T";
    t->AddComponent<Toggler>()->label = "U";
    GameObject::Create("child", t->transform())->AddComponent<Toggler>()->label = "V";
    return t;
  };
  {
    auto t = build();
    Toggler::offInEnable = true;
    GameObject* root = Instantiate(t.get());
    EXPECT_FALSE(root->activeSelf());
    check(root, "off in OnEnable");
    world.Step();
    EXPECT_EQ(Calls("T", kStart) + Calls("U", kStart) + Calls("V", kStart), 0);
    root->SetActive(true);
    world.Step();
    check(root, "then on");
    EXPECT_EQ(Calls("V", kUpdate), 1);
    Destroy(root);
    world.Step();
  }
  counts.clear();
  {
    auto t = build();
    GameObject* root = Instantiate(t.get());
    world.Step();
    Toggler::onInDisable = true;
    root->SetActive(false);
    EXPECT_TRUE(root->activeSelf());
    check(root, "on in OnDisable");
    world.Step();
    EXPECT_EQ(Calls("V", kUpdate), 2);
    Destroy(root);
    world.Step();
    for (const char* l : {"T", "U", "V"}) EXPECT_EQ(Calls(l, kEnable), Calls(l, kDisable)) << l;
  }
}

// A Transform subclass, the way rect transforms are made: adding it replaces the plain one.
class RectLike : public Transform {
 public:
  float width = 100;
  template <class V>
  void Fields(V& v) {
    v("width", width);
  }
};

class HoldsTransform : public Behaviour {
 public:
  Ref<Transform> t;
  Ref<GameObject> g;
};

TEST_F(KernelEdgeTest, AddingATransformSubclassKeepsReferencesAndHierarchy) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->localPosition = Vector3(10, 0, 0);
  GameObject* go = GameObject::Create("go", parent->transform());
  go->transform()->localPosition = Vector3(1, 2, 3);
  go->transform()->localScale = Vector3(2, 2, 2);
  GameObject* kid = GameObject::Create("kid", go->transform());
  kid->transform()->localPosition = Vector3(0, 1, 0);
  auto* holder = GameObject::Create("holder")->AddComponent<HoldsTransform>();
  holder->t = go->transform();
  holder->g = go;
  Ref<Object> asObject(go->transform());
  uint64_t id = go->transform()->GetInstanceID();

  auto* rect = go->AddComponent<RectLike>();
  EXPECT_EQ(go->transform(), rect);
  EXPECT_EQ(go->GetComponent<Transform>(), rect);
  EXPECT_EQ(holder->g.Get(), go);
  EXPECT_EQ(holder->t.Get(), rect);  // a reference to the transform follows it
  EXPECT_EQ(asObject.Get(), rect);
  EXPECT_EQ(rect->GetInstanceID(), id);
  EXPECT_EQ(rect->localPosition, Vector3(1, 2, 3));
  EXPECT_EQ(rect->parent(), parent->transform());
  EXPECT_EQ(kid->transform()->parent(), rect);
  EXPECT_TRUE(Near(kid->transform()->position(), Vector3(11, 4, 3)));
  EXPECT_EQ(go->AllComponents().size(), 1u);

  // A copy keeps the subclass and its fields.
  rect->width = 42;
  GameObject* copy = Instantiate(go, parent->transform());
  auto* rc = dynamic_cast<RectLike*>(copy->transform());
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->width, 42);
  EXPECT_EQ(copy->transform()->GetChild(0)->parent(), rc);

  Destroy(go);
  EXPECT_FALSE(holder->t);
  world.Step();
  EXPECT_FALSE(holder->t);

  // A transform made elsewhere (the content loader's way) replaces the plain one the same way.
  GameObject* other = GameObject::Create("other");
  Ref<Transform> before(other->transform());
  Component* added = other->AddComponentInstance(std::make_unique<RectLike>());
  EXPECT_EQ(other->transform(), added);
  EXPECT_EQ(before.Get(), added);
  EXPECT_EQ(other->AllComponents().size(), 1u);
}

// ---------------------------------------------------------------- frame order

class Recorder : public Behaviour {
 public:
  std::string label = "R";
  std::function<void(Recorder*)> onUpdate;
  void Start() override { trace.push_back(label + ".Start@" + std::to_string(Time::frameCount())); }
  void Update() override {
    trace.push_back(label + ".Update@" + std::to_string(Time::frameCount()));
    if (auto f = std::move(onUpdate)) f(this);
  }
  void LateUpdate() override { trace.push_back(label + ".LateUpdate@" + std::to_string(Time::frameCount())); }
};

Recorder* Spawn(const std::string& label) {
  auto* r = GameObject::Create(label)->AddComponent<Recorder>();
  r->label = label;
  return r;
}

TEST_F(KernelEdgeTest, StartComesBeforeTheFirstUpdateInTheFrameAfterCreation) {
  Recorder* a = Spawn("a");
  a->onUpdate = [](Recorder*) { Spawn("fromUpdate"); };
  DelayedCalls::Add(0, [] { Spawn("fromDelayed"); });
  StartRoutine([]() -> Routine {
    co_await NextFrame();
    Spawn("fromRoutine");
  }());
  world.Step();  // frame 1
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Start@1", "a.Update@1", "a.LateUpdate@1"}));
  trace.clear();
  world.Step();  // frame 2: everything made in frame 1 starts, in creation order, before any Update
  EXPECT_EQ(trace, (std::vector<std::string>{"fromUpdate.Start@2", "fromDelayed.Start@2", "fromRoutine.Start@2",
                                             "a.Update@2", "fromUpdate.Update@2", "fromDelayed.Update@2",
                                             "fromRoutine.Update@2", "a.LateUpdate@2", "fromUpdate.LateUpdate@2",
                                             "fromDelayed.LateUpdate@2", "fromRoutine.LateUpdate@2"}));
}

TEST_F(KernelEdgeTest, BehaviourEnabledMidFrame) {
  Recorder* a = Spawn("a");
  Recorder* late = Spawn("late");
  late->SetEnabled(false);
  Recorder* early = Spawn("early");
  world.Step();
  early->SetEnabled(false);
  trace.clear();
  // Enabled during a's Update: the never-started one starts next frame; the started one is back
  // in this frame's later passes.
  a->onUpdate = [&](Recorder*) {
    late->SetEnabled(true);
    early->SetEnabled(true);
  };
  world.Step();  // frame 2
  world.Step();  // frame 3
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Update@2", "early.Update@2", "a.LateUpdate@2",
                                             "early.LateUpdate@2", "late.Start@3", "a.Update@3", "late.Update@3",
                                             "early.Update@3", "a.LateUpdate@3", "late.LateUpdate@3",
                                             "early.LateUpdate@3"}));
}

TEST_F(KernelEdgeTest, RoutinesStartedInUpdateResumeNextFrameAndEndOfFrameWaitsCloseTheFrame) {
  std::vector<std::string> log;
  auto stamp = [&](const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount())); };
  Recorder* a = Spawn("a");
  a->onUpdate = [&](Recorder*) {
    StartRoutine([](decltype(stamp) st) -> Routine {
      st("first");
      co_await NextFrame();
      st("next");
      co_await WaitForSeconds(0);
      st("zero seconds");
      co_await WaitForEndOfFrame();
      st("end of frame");
      co_await WaitForEndOfFrame();
      st("end of next frame");
      co_await NextFrame();
      st("after end of frame");
    }(stamp));
  };
  int late = World::AddHook(FramePhase::LateUpdate, 0, [&] { stamp("late hook"); });
  int eof = World::AddHook(FramePhase::EndOfFrame, 0, [&] { stamp("end hook"); });
  world.RunFrames(5);
  World::RemoveHook(late);
  World::RemoveHook(eof);
  std::vector<std::string> routineOnly;
  for (auto& s : log)
    if (s.find("hook") == std::string::npos) routineOnly.push_back(s);
  EXPECT_EQ(routineOnly, (std::vector<std::string>{"first@1", "next@2", "zero seconds@3", "end of frame@3",
                                                   "end of next frame@4", "after end of frame@5"}));
  // End-of-frame waits resume after LateUpdate and before the end-of-frame hooks.
  auto pos = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
  EXPECT_LT(pos("late hook@3"), pos("end of frame@3"));
  EXPECT_LT(pos("end of frame@3"), pos("end hook@3"));
}

// Frames where nothing waits for the end of the frame skip that pass; a wait begun at any point
// afterwards (after frames without any, from an end-of-frame hook that runs after the pass, or
// inside the pass, from a late-update hook) still ends at the right frame's end.
TEST_F(KernelEdgeTest, EndOfFrameWaitsBegunAnywhereEndAfterQuietFrames) {
  std::vector<std::string> log;
  auto stamp = [&](const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount())); };
  auto waiter = [](decltype(stamp) st, std::string name) -> Routine {
    co_await WaitForEndOfFrame();
    st(name);
    co_await WaitForEndOfFrame();
    st(name + " again");
  };
  world.RunFrames(3);  // quiet frames: no routine at all
  int eof = World::AddHook(FramePhase::EndOfFrame, 0, [&] {
    if (Time::frameCount() == 5) StartRoutine(waiter(stamp, "from hook"));
  });
  int late = World::AddHook(FramePhase::LateUpdate, 0, [&] {
    if (Time::frameCount() == 7) StartRoutine(waiter(stamp, "from late hook"));
  });
  world.RunFrames(6);
  World::RemoveHook(eof);
  World::RemoveHook(late);
  EXPECT_EQ(log, (std::vector<std::string>{"from hook@6", "from hook again@7", "from late hook@7",
                                           "from late hook again@8"}));
}

TEST_F(KernelEdgeTest, DelayedCallsAtTimeScaleZeroRunOnRealTimeOnly) {
  std::vector<std::string> log;
  auto stamp = [&](const std::string& s) { return [&log, s] { log.push_back(s + "@" + std::to_string(Time::frameCount())); }; };
  GameObject* doomed = GameObject::Create("doomed");
  Ref<GameObject> doomedRef(doomed);
  Time::setTimeScale(0);
  DelayedCalls::Add(0.05f, stamp("real"), true);
  DelayedCalls::Add(0.05f, stamp("game"));
  DelayedCalls::Add(0, stamp("game zero"));
  Destroy(doomed, 0.05f);
  world.RunFrames(30);
  // A call already due (no delay) runs at the next frame even with time stopped.
  EXPECT_EQ(log, (std::vector<std::string>{"game zero@1", "real@3"}));
  EXPECT_TRUE(doomedRef);
  EXPECT_FLOAT_EQ(Time::time(), 0);
  Time::setTimeScale(1);
  world.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"game zero@1", "real@3", "game@33"}));
  EXPECT_FALSE(doomedRef);
}

TEST_F(KernelEdgeTest, FrameHooksMayRemoveThemselvesAndAddOthers) {
  std::vector<std::string> log;
  int firstId = 0;
  std::string big(64, 'x');  // captured by value: lives in the hook's own storage
  firstId = World::AddHook(FramePhase::Tweens, 0, [&log, &firstId, big] {
    World::RemoveHook(firstId);
    log.push_back("first " + big.substr(0, 1));
  });
  World::AddHook(FramePhase::Tweens, 0, [&log] { log.push_back("second"); });
  bool added = false;
  World::AddHook(FramePhase::Tweens, 0, [&log, &added, big] {
    if (!added) {
      added = true;
      for (int i = 0; i < 20; ++i) World::AddHook(FramePhase::Tweens, 0, [] {});
      World::AddHook(FramePhase::Tweens, 0, [&log] { log.push_back("added"); });
    }
    log.push_back("third " + big.substr(0, 1));
  });
  world.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first x", "second", "third x", "added", "second", "third x", "added"}));
}

// ---------------------------------------------------------------- scenes

class SceneHost : public Behaviour {
 public:
  static inline std::vector<std::string> log;
  static inline std::shared_ptr<AsyncOperation> awaited;
  Routine LoadNext() {
    log.push_back("requesting");
    awaited = SceneManager::LoadSceneAsync("Next", LoadSceneMode::Additive);
    co_await awaited;
    log.push_back("resumed");
  }
  Routine UnloadOwnScene() {
    co_await SceneManager::UnloadSceneAsync(gameObject()->scene());
    log.push_back("resumed after own unload");
  }
};

TEST_F(KernelEdgeTest, SceneUnloadedWhileItsRoutineAwaitsALoad) {
  SceneManager::RegisterScene("Next", [](Scene s) {
    SceneManager::AddRoot(s, GameObject::CreateTemplate("next root"));
    return true;
  });
  for (int framesForLoad : {1, 3}) {
    TestWorld w;
    SceneHost::log.clear();
    SceneManager::CreateScene("Boot");
    Scene level = SceneManager::CreateScene("Level");
    SceneManager::SetActiveScene(level);
    auto* host = GameObject::Create("host")->AddComponent<SceneHost>();
    SceneManager::operationFrames = framesForLoad;
    StartRoutine(host->LoadNext(), host);
    auto unload = SceneManager::UnloadSceneAsync(level);
    w.RunFrames(framesForLoad + 2);
    EXPECT_TRUE(unload->isDone);
    EXPECT_TRUE(SceneHost::awaited->isDone);
    EXPECT_EQ(SceneHost::log, (std::vector<std::string>{"requesting"}));
    EXPECT_EQ(Routines::Count(), 0u);
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Next");
    EXPECT_NE(GameObject::Find("next root"), nullptr);
  }
  {
    // A routine awaiting the unload of its own host's scene ends with the host.
    TestWorld w;
    SceneHost::log.clear();
    SceneManager::CreateScene("Boot");
    Scene level = SceneManager::CreateScene("Level");
    SceneManager::SetActiveScene(level);
    auto* host = GameObject::Create("host")->AddComponent<SceneHost>();
    StartRoutine(host->UnloadOwnScene(), host);
    w.RunFrames(3);
    EXPECT_TRUE(SceneHost::log.empty());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(Routines::Count(), 0u);
  }
}

// ---------------------------------------------------------------- transform maths

struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

GameObject* Chain(const std::vector<Pose>& poses) {
  GameObject* parent = nullptr;
  for (const Pose& p : poses) {
    GameObject* g = GameObject::Create("link", parent ? parent->transform() : nullptr);
    g->transform()->localPosition = p.position;
    g->transform()->SetLocalEulerAngles(p.euler);
    g->transform()->localScale = p.scale;
    parent = g;
  }
  return parent;
}

// The world values by the plain formulas, parent first, for comparison with the engine's.
Vector3 ReferencePoint(const Transform* t, Vector3 local) {
  Vector3 p = t->localPosition + t->localRotation * Vector3::Scale(t->localScale, local);
  return t->parent() ? ReferencePoint(t->parent(), p) : p;
}
Quaternion ReferenceRotation(const Transform* t) {
  return t->parent() ? ReferenceRotation(t->parent()) * t->localRotation : t->localRotation;
}
Vector3 ReferenceInverse(const Transform* t, Vector3 world) {
  Vector3 inParent = t->parent() ? ReferenceInverse(t->parent(), world) : world;
  Vector3 v = Quaternion::Inverse(t->localRotation) * (inParent - t->localPosition);
  return Vector3(v.x / t->localScale.x, v.y / t->localScale.y, v.z / t->localScale.z);
}

// Links of the three kinds the transform walks tell apart, and a chain of them deeper than the
// walks keep on their stack.
const Pose kPlainLink{Vector3(1.5f, -2, 0.25f), Vector3(0, 0, 0), Vector3(1, 1, 1)};
const Pose kTurnedLink{Vector3(0.5f, 1, -3), Vector3(10, 70, -20), Vector3(1, 1, 1)};
const Pose kScaledLink{Vector3(-1, 0, 2), Vector3(0, 0, 0), Vector3(2, 0.5f, 1)};
std::vector<Pose> DeepChainPoses() {
  std::vector<Pose> deep;
  for (int i = 0; i < 70; ++i) deep.push_back(i % 7 == 3 ? kTurnedLink : kPlainLink);
  return deep;
}

// Links that neither turn nor scale take a shortcut; the results must be exactly those of the
// full formulas, for chains mixing such links with turned and scaled ones, and for a chain deeper
// than the rotation's walk keeps on its stack.
TEST_F(KernelEdgeTest, PlainLinksGiveExactlyTheFullFormulasResults) {
  const Pose plain = kPlainLink, turned = kTurnedLink, scaled = kScaledLink;
  const std::vector<Pose> deep = DeepChainPoses();
  const std::vector<std::vector<Pose>> chains = {
      {plain}, {plain, plain, plain}, {plain, turned, plain, plain}, {turned, plain, scaled, plain},
      {scaled, turned, turned, plain}, deep};
  const Vector3 points[] = {Vector3(0, 0, 0), Vector3(0.5f, -2, 7), Vector3(-3, 4, -5)};
  for (size_t ci = 0; ci < chains.size(); ++ci) {
    SCOPED_TRACE("chain " + std::to_string(ci));
    TestWorld w;
    Transform* t = Chain(chains[ci])->transform();
    const Quaternion r = t->rotation(), e = ReferenceRotation(t);
    EXPECT_TRUE(r.x == e.x && r.y == e.y && r.z == e.z && r.w == e.w);
    for (Vector3 p : points) {
      const Vector3 a = t->TransformPoint(p), b = ReferencePoint(t, p);
      EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z);
      const Vector3 c = t->InverseTransformPoint(p), d = ReferenceInverse(t, p);
      EXPECT_TRUE(c.x == d.x && c.y == d.y && c.z == d.z);
    }
    // Several points in one walk: each exactly as alone.
    Vector3 many[3] = {points[0], points[1], points[2]};
    t->TransformPoints(many, 3);
    for (int i = 0; i < 3; ++i) {
      const Vector3 b = ReferencePoint(t, points[i]);
      EXPECT_TRUE(many[i].x == b.x && many[i].y == b.y && many[i].z == b.z) << "point " << i;
    }
    // A local field written directly shows at once (nothing is cached).
    t->localPosition += Vector3(1, 0, 0);
    t->localRotation = Quaternion::Euler(0, 30, 0);
    const Vector3 a = t->position(), b = ReferencePoint(t, Vector3::zero);
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z);
    const Quaternion r2 = t->rotation(), e2 = ReferenceRotation(t);
    EXPECT_TRUE(r2.x == e2.x && r2.y == e2.y && r2.z == e2.z && r2.w == e2.w);
  }
}

// Setting the world position and rotation together walks the parents once; the local values
// must be exactly those of SetPosition followed by SetRotation, on every kind of chain, past the
// walk's stack too.
TEST_F(KernelEdgeTest, PositionAndRotationTogetherEqualThemOneAfterTheOther) {
  const Pose plain = kPlainLink, turned = kTurnedLink, scaled = kScaledLink;
  const std::vector<Pose> deep = DeepChainPoses();
  const std::vector<std::vector<Pose>> chains = {
      {}, {plain}, {turned}, {plain, turned, plain}, {turned, plain, scaled, turned},
      // One turned level with a scaled, unturned one above or below it: the rotation is undone by
      // the turned level's inverse, not by the scaled level's.
      {plain, turned, scaled}, {scaled, turned, plain}, {turned, scaled}, deep};
  const Vector3 points[] = {Vector3(0, 0, 0), Vector3(0.5f, -2, 7)};
  const Quaternion turns[] = {Quaternion::identity, Quaternion::Euler(0, 90, 0), Quaternion::Euler(-30, 12, 170)};
  for (size_t ci = 0; ci < chains.size(); ++ci) {
    SCOPED_TRACE("chain " + std::to_string(ci));
    TestWorld w;
    GameObject* top = chains[ci].empty() ? nullptr : Chain(chains[ci]);
    Transform* a = GameObject::Create("a", top ? top->transform() : nullptr)->transform();
    Transform* b = GameObject::Create("b", top ? top->transform() : nullptr)->transform();
    for (Vector3 p : points)
      for (Quaternion r : turns) {
        a->SetPosition(p);
        a->SetRotation(r);
        b->SetPositionAndRotation(p, r);
        EXPECT_TRUE(a->localPosition.x == b->localPosition.x && a->localPosition.y == b->localPosition.y &&
                    a->localPosition.z == b->localPosition.z);
        EXPECT_TRUE(a->localRotation.x == b->localRotation.x && a->localRotation.y == b->localRotation.y &&
                    a->localRotation.z == b->localRotation.z && a->localRotation.w == b->localRotation.w);
      }
  }
}

namespace {
/// Whether every transform of the tree names its object's parent's transform as its parent.
bool ParentLinksHold(const GameObject* g) {
  const Transform* expected = g->parent() ? g->parent()->transform() : nullptr;
  if (g->transform()->parent() != expected) return false;
  for (size_t i = 0; i < g->childCount(); ++i)
    if (!ParentLinksHold(g->GetChild(i))) return false;
  return true;
}
}  // namespace

// The transform's parent follows every change of the hierarchy: creation under a parent,
// reparenting (keeping the world pose or not), detaching to the root, copies, and a parent whose
// transform is replaced by a subclass.
TEST_F(KernelEdgeTest, ATransformsParentFollowsEveryHierarchyChange) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->transform());
  GameObject* c = GameObject::Create("c", b->transform());
  GameObject* d = GameObject::Create("d");
  EXPECT_TRUE(ParentLinksHold(a) && ParentLinksHold(d));
  EXPECT_EQ(c->transform()->parent(), b->transform());
  c->transform()->SetParent(d->transform(), true);
  EXPECT_EQ(c->transform()->parent(), d->transform());
  b->transform()->SetParent(d->transform(), false);
  EXPECT_EQ(b->transform()->parent(), d->transform());
  EXPECT_TRUE(ParentLinksHold(a) && ParentLinksHold(d));
  d->transform()->DetachChildren();
  EXPECT_EQ(b->transform()->parent(), nullptr);
  EXPECT_EQ(c->transform()->parent(), nullptr);
  c->transform()->SetParent(b->transform());
  b->transform()->SetParent(a->transform());
  GameObject* copy = Instantiate(a, d->transform());
  EXPECT_TRUE(ParentLinksHold(d));
  EXPECT_EQ(copy->transform()->parent(), d->transform());
  EXPECT_EQ(copy->transform()->GetChild(0)->GetChild(0)->parent(), copy->transform()->GetChild(0));
  RectLike* rect = b->AddComponent<RectLike>();
  EXPECT_EQ(c->transform()->parent(), rect);
  EXPECT_EQ(rect->parent(), a->transform());
  EXPECT_TRUE(ParentLinksHold(a));
  c->transform()->SetParent(nullptr);
  EXPECT_EQ(c->transform()->parent(), nullptr);
  EXPECT_TRUE(ParentLinksHold(a) && ParentLinksHold(c));
}

TEST_F(KernelEdgeTest, WorldAndLocalRoundTripsUnderRotatedAndScaledParents) {
  const std::vector<std::vector<Pose>> chains = {
      {{Vector3(10, 0, 0), Vector3(0, 90, 0), Vector3(1, 1, 1)}},
      {{Vector3(1, 2, 3), Vector3(30, 45, 60), Vector3(2, 2, 2)}},
      {{Vector3(0, 5, 0), Vector3(0, 0, 90), Vector3(1, 3, 0.5f)}, {Vector3(2, 0, 0), Vector3(10, 20, 30), Vector3(0.5f, 0.5f, 0.5f)}},
      {{Vector3(-4, 0, 1), Vector3(90, 0, 0), Vector3(-1, 1, 1)}, {Vector3(0, 1, 1), Vector3(0, 180, 0), Vector3(1, 1, 1)},
       {Vector3(3, 3, 3), Vector3(15, -30, 5), Vector3(2, 1, 1)}},
  };
  const Vector3 points[] = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0.5f, -2, 7), Vector3(-3, 4, -5)};
  for (size_t ci = 0; ci < chains.size(); ++ci) {
    SCOPED_TRACE("chain " + std::to_string(ci));
    TestWorld w;
    Transform* t = Chain(chains[ci])->transform();
    for (Vector3 p : points) {
      EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint(p)), p, 1e-4f));
      EXPECT_TRUE(Near(t->TransformPoint(t->InverseTransformPoint(p)), p, 1e-3f));
      EXPECT_TRUE(Near(t->InverseTransformDirection(t->TransformDirection(p)), p, 1e-4f));
      EXPECT_TRUE(Near(t->InverseTransformVector(t->TransformVector(p)), p, 1e-4f));
      // TransformVector is TransformPoint without the translation.
      EXPECT_TRUE(Near(t->TransformVector(p), t->TransformPoint(p) - t->TransformPoint(Vector3::zero), 1e-3f));
    }
    // A child's world position is its parent's TransformPoint of its local position.
    GameObject* kid = GameObject::Create("kid", t);
    kid->transform()->localPosition = Vector3(1, 2, 3);
    EXPECT_TRUE(Near(kid->transform()->position(), t->TransformPoint(Vector3(1, 2, 3)), 1e-4f));
    // Setting world values reads them back.
    for (Vector3 p : points) {
      kid->transform()->SetPosition(p);
      EXPECT_TRUE(Near(kid->transform()->position(), p, 1e-3f));
    }
    Quaternion r = Quaternion::Euler(12, 34, 56);
    kid->transform()->SetRotation(r);
    EXPECT_TRUE(SameRotation(kid->transform()->rotation(), r, 1e-5f));
    EXPECT_TRUE(Near(kid->transform()->forward(), r * Vector3::forward, 1e-4f));
  }
}

TEST_F(KernelEdgeTest, ReparentingKeepsOrResetsTheWorldPose) {
  GameObject* a = Chain({{Vector3(10, 0, 0), Vector3(0, 90, 0), Vector3(2, 2, 2)}});
  GameObject* b = Chain({{Vector3(0, -3, 1), Vector3(45, 0, 30), Vector3(1, 1, 1)}, {Vector3(1, 1, 1), Vector3(0, 0, 90), Vector3(0.5f, 0.5f, 0.5f)}});
  GameObject* go = GameObject::Create("go");
  go->transform()->localPosition = Vector3(1, 2, 3);
  go->transform()->SetLocalEulerAngles(Vector3(10, 20, 30));
  go->transform()->localScale = Vector3(1, 1, 1);
  const Vector3 wp = go->transform()->position();
  const Quaternion wr = go->transform()->rotation();
  for (Transform* target : {a->transform(), b->transform(), static_cast<Transform*>(nullptr), b->transform(), a->transform()}) {
    go->transform()->SetParent(target, true);
    EXPECT_EQ(go->transform()->parent(), target);
    EXPECT_TRUE(Near(go->transform()->position(), wp, 1e-3f));
    EXPECT_TRUE(SameRotation(go->transform()->rotation(), wr, 1e-5f));
    EXPECT_TRUE(Near(go->transform()->lossyScale(), Vector3(1, 1, 1), 1e-4f));
  }
  // Without keeping the world pose the local values stay as they are.
  Vector3 local = go->transform()->localPosition;
  Quaternion localRot = go->transform()->localRotation;
  go->transform()->SetParent(b->transform(), false);
  EXPECT_EQ(go->transform()->localPosition, local);
  EXPECT_EQ(go->transform()->localRotation, localRot);
  EXPECT_TRUE(Near(go->transform()->position(), b->transform()->TransformPoint(local), 1e-4f));
  // Instantiate under a parent keeps the original's local pose; with worldPositionStays its world pose.
  GameObject* c1 = Instantiate(go, a->transform());
  EXPECT_EQ(c1->transform()->localPosition, local);
  GameObject* c2 = Instantiate(go, a->transform(), true);
  EXPECT_TRUE(Near(c2->transform()->position(), go->transform()->position(), 1e-3f));
  EXPECT_TRUE(SameRotation(c2->transform()->rotation(), go->transform()->rotation(), 1e-5f));
  GameObject* c3 = Instantiate(go);
  EXPECT_TRUE(Near(c3->transform()->position(), go->transform()->position(), 1e-3f));
  EXPECT_EQ(c3->transform()->parent(), nullptr);
}

// ---------------------------------------------------------------- small pieces

class Tuning : public DataAsset {
 public:
  float speed = 1;
  template <class V>
  void Fields(V& v) {
    v("speed", speed);
  }
};
class FastTuning : public Tuning {
 public:
  float boost = 3;
  template <class V>
  void Fields(V& v) {
    Tuning::Fields(v);
    v("boost", boost);
  }
};

TEST_F(KernelEdgeTest, CloneAssetNeverSlicesADerivedAsset) {
  auto made = DataAsset::Create<FastTuning>("fast");
  made->boost = 9;
  const Tuning& asBase = *made;
  auto copy = CloneAsset(asBase);
  ASSERT_NE(copy, nullptr);
  auto* fast = dynamic_cast<FastTuning*>(copy.get());
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(fast->boost, 9);

  // Made without Create: no cloner. A copy of the base type would drop the derived part, so
  // there is none.
  FastTuning plain;
  plain.speed = 4;
  const Tuning& plainBase = plain;
  EXPECT_EQ(CloneAsset(plainBase), nullptr);
  // Its own type copies fine.
  auto exact = CloneAsset(plain);
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->speed, 4);
}

TEST_F(KernelEdgeTest, ClocksIgnoreInvalidScalesAndDeltas) {
  Time::setTimeScale(std::nanf(""));
  world.Step();
  EXPECT_FLOAT_EQ(Time::time(), 0);
  Time::setTimeScale(1);
  world.Step(std::nan(""));
  world.Step(-1);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f / 60);
  world.Step();
  EXPECT_NEAR(Time::time(), 1.0f / 60, 1e-6);
  EXPECT_EQ(Time::frameCount(), 4);
}

TEST_F(KernelEdgeTest, WallClockLocalOffsetIsTheSystemsUnlessSet) {
  constexpr int64_t hour = 3600 * WallClock::TicksPerSecond;
  const int64_t now = WallClock::UnixEpochTicks + 1'700'000'000LL * WallClock::TicksPerSecond;
  setenv("TZ", "JST-9", 1);
  tzset();
  WallClock::Reset();
  WallClock::SetUtcNow(now);
  EXPECT_EQ(WallClock::LocalOffsetTicks(), 9 * hour);
  EXPECT_EQ(WallClock::LocalNowTicks(), now + 9 * hour);
  // A test or the host sets its own offset before anything asked for local time.
  WallClock::Reset();
  WallClock::SetLocalOffset(-5 * hour);
  WallClock::SetUtcNow(now);
  EXPECT_EQ(WallClock::LocalNowTicks(), now - 5 * hour);
  EXPECT_EQ(WallClock::LocalOffsetTicks(), -5 * hour);
}

TEST_F(KernelEdgeTest, RandomFloatRangeStaysInsideBothBounds) {
  Random::InitState(7);
  const std::pair<float, float> ranges[] = {{0.1f, 0.7f}, {-3.3f, 1.9f}, {5, 5}, {0.3f, 1.0f}, {1e6f, 1e6f + 0.5f}};
  for (auto [lo, hi] : ranges) {
    for (int i = 0; i < 20000; ++i) {
      float v = Random::Range(lo, hi);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
  // A seed whose first draw is the top of the generator's range: the upper bound comes out
  // exactly, not one step below or above it.
  for (auto [lo, hi] : {std::pair{-3.3f, 1.9f}, std::pair{-9.58771038f, 8.72767258f}, std::pair{0.1f, 0.7f}}) {
    Random::InitState(14784396);
    EXPECT_EQ(Random::value(), 1.0f);
    Random::InitState(14784396);
    EXPECT_EQ(Random::Range(lo, hi), hi) << lo << " " << hi;
  }
}

}  // namespace

namespace {

/// Throws from the lifecycle callback it is told to, and counts the ones it gets.
class Thrower : public Behaviour {
 public:
  static inline Cb throwIn = kAwake;
  std::string label = "T";
  void Run(Cb cb) {
    Count(label, cb);
    if (cb == throwIn) throw std::runtime_error(std::string("boom in ") + kCbNames[cb]);
  }
  void Awake() override { Run(kAwake); }
  void OnEnable() override { Run(kEnable); }
  void OnDisable() override { Run(kDisable); }
  void OnDestroy() override { Run(kDestroy); }
};

}  // namespace

TEST_F(KernelEdgeTest, ALifecycleCallbackThatThrowsIsLoggedWithItsObjectAndTheOthersRunOn) {
  for (Cb cb : {kAwake, kEnable, kDisable, kDestroy}) {
    SCOPED_TRACE(kCbNames[cb]);
    counts.clear();
    Debug::ClearCapture();
    Thrower::throwIn = cb;
    GameObject* go = GameObject::Create("A pooled projectile with a long name");
    go->SetActive(false);
    go->AddComponent<Thrower>();
    go->AddComponent<Thrower>()->label = "U";
    go->SetActive(true);  // as the pool hands it out, takes it back and hands it out again
    go->SetActive(false);
    go->SetActive(true);
    Destroy(go);
    world.Step();
    const std::vector<std::string> lines = Debug::Texts(LogType::Exception);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(std::string("boom in ") + kCbNames[cb]), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(std::string(kCbNames[cb]) + " of A pooled projectile with a long name"), std::string::npos)
        << lines[0];
    for (const char* l : {"T", "U"}) {
      EXPECT_EQ(Calls(l, kAwake), 1) << l;
      EXPECT_EQ(Calls(l, kEnable), 2) << l;
      EXPECT_EQ(Calls(l, kDisable), 2) << l;
      EXPECT_EQ(Calls(l, kDestroy), 1) << l;
    }
  }
}

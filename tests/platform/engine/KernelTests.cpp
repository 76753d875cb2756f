// The object model, the frame order, routines, events and scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

using namespace engine;

namespace {

// The lifecycle tests work by recording: components append one entry per callback to this list,
// and a test compares the list with the exact sequence it expects. It is global because callbacks
// have no route to the running test. Tests clear it between steps, so that each comparison covers
// just the frames run since then.
std::vector<std::string> trace;

class Tracer : public Behaviour {
 public:
  // Awake and OnEnable run inside AddComponent, before a caller can set this text, so a new live
  // tracer records those two entries under the default.
  std::string tagText = "A";
  void Awake() override { trace.push_back(tagText + ".Awake"); }
  void OnEnable() override { trace.push_back(tagText + ".OnEnable"); }
  void Start() override { trace.push_back(tagText + ".Start"); }
  void Update() override { trace.push_back(tagText + ".Update"); }
  void LateUpdate() override { trace.push_back(tagText + ".LateUpdate"); }
  void OnDisable() override { trace.push_back(tagText + ".OnDisable"); }
  void OnDestroy() override { trace.push_back(tagText + ".OnDestroy"); }
};

// The renaming goes by prefix over the whole trace: with t = "C", "A.Awake" becomes "C.Awake".
// Entries left by a tracer really called "A" would be renamed too, so the two kinds mix only if
// the trace is cleared in between.
Tracer* AddTracer(GameObject* go, const std::string& t) {
  auto* tr = go->AddComponent<Tracer>();
  // Awake and OnEnable already ran with the default text; rename the entries.
  for (auto& line : trace)
    if (line.rfind("A.", 0) == 0 && t != "A") line = t + line.substr(1);
  tr->tagText = t;
  return tr;
}

struct KernelTest : ::testing::Test {
  TestWorld world;
  // Both stores outlive a single test. Without clearing, entries from the previous test would
  // stand before the expected ones, and Debug::Contains could match an old message.
  void SetUp() override {
    trace.clear();
    Debug::ClearCapture();
  }
};

// Awake and OnEnable are there before the first Step, while Start waits for that Step and comes
// right before the first Update. Switching the object off and on repeats OnEnable but not Start.
TEST_F(KernelTest, LifecycleOrderAcrossFrames) {
  GameObject* go = GameObject::Create("obj");
  AddTracer(go, "A");
  EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
  trace.clear();
  go->SetActive(false);
  // A whole frame passes while the object is inactive; the expected list shows no Update or
  // LateUpdate for it.
  world.Step();
  go->SetActive(true);
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
  trace.clear();
  // Destroying an active object gives OnDisable before OnDestroy, and the Step that follows brings
  // no further Update.
  Destroy(go);
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

// The Update and LateUpdate passes reach every type that has them, itself or from a base class,
// in creation order; a type without them is left out, which changes nothing it sees.
class UpdatesInItsBase : public Behaviour {
 public:
  std::string label;
  void Update() override { trace.push_back(label + ".Update"); }
};
class InheritsUpdate : public UpdatesInItsBase {
 public:
  void LateUpdate() override { trace.push_back(label + ".LateUpdate"); }
};
class OnlyLateUpdate : public Behaviour {
 public:
  void LateUpdate() override { trace.push_back("Late.LateUpdate"); }
};
class NeitherUpdate : public Behaviour {
 public:
  void Start() override { trace.push_back("Neither.Start"); }
};

// The expected order shows two full passes: all Updates in creation order, then all LateUpdates. B
// is reached in both, though its Update comes from the base class and its LateUpdate from the
// derived one.
TEST_F(KernelTest, UpdatePassesReachEveryTypeThatHasThemAndOnlyThose) {
  GameObject* go = GameObject::Create("obj");
  AddTracer(go, "A");
  auto* inherits = go->AddComponent<InheritsUpdate>();
  inherits->label = "B";
  go->AddComponent<OnlyLateUpdate>();
  go->AddComponent<NeitherUpdate>();
  go->AddComponent<UpdatesInItsBase>()->label = "C";
  // This frame takes the Start calls out of the way, so that the next one records updates alone.
  world.Step();
  trace.clear();
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate",
                                             "Late.LateUpdate"}));
  trace.clear();
  inherits->SetEnabled(false);
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"A.Update", "C.Update", "A.LateUpdate", "Late.LateUpdate"}));
  trace.clear();
  inherits->SetEnabled(true);
  Destroy(go->GetComponent<OnlyLateUpdate>());  // no calls from now on
  world.Step();
  world.Step();
  // Sorting drops the order and keeps what was called and how often, so B's place in the passes
  // after being enabled again is left open. Two frames with A and B in both passes and C in Update
  // make 4 + 4 + 2 = 10 entries, none of them from the destroyed component.
  std::sort(trace.begin(), trace.end());
  EXPECT_EQ(trace, (std::vector<std::string>{"A.LateUpdate", "A.LateUpdate", "A.Update", "A.Update", "B.LateUpdate",
                                             "B.LateUpdate", "B.Update", "B.Update", "C.Update", "C.Update"}));
}

// An object created during an Update starts next frame, before its first Update; one destroyed
// during an Update gets no more calls that frame and is torn down at the frame's end.
class Spawner : public Behaviour {
 public:
  // A Ref reads null once its target is destroyed, so the check before Destroy covers both an
  // unset victim and one already gone.
  Ref<GameObject> victim;
  // Limits the spawning to the first Update; without it, each frame would add another child and
  // the second frame's expected trace would not hold.
  bool spawned = false;
  void Update() override {
    trace.push_back("S.Update");
    if (!spawned) {
      spawned = true;
      AddTracer(GameObject::Create("child"), "C");
      if (victim) Destroy(victim.Get());
    }
  }
};

// V.Start precedes S.Update although the victim was created after the spawner, so pending Starts
// run before the frame's first Update. The victim then gets no Update, because the spawner
// destroys it earlier in the same pass. The child's Awake and OnEnable appear at once, in the
// middle of S.Update, and its Start waits for the next frame.
TEST_F(KernelTest, CreatedAndDestroyedMidFrame) {
  auto* sp = GameObject::Create("spawner")->AddComponent<Spawner>();
  GameObject* victim = GameObject::Create("victim");  // updates after the spawner
  AddTracer(victim, "V");
  sp->victim = victim;
  // Drops the victim's Awake and OnEnable entries, which were recorded while it was being set up.
  trace.clear();
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"V.Start", "S.Update", "C.Awake", "C.OnEnable", "V.OnDisable",
                                             "V.OnDestroy"}));
  trace.clear();
  world.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"C.Start", "S.Update", "C.Update", "C.LateUpdate"}));
}

// Destruction has two stages: references read null immediately, those to the object's components
// included, while the scene keeps the root until the frame ends. Code that counts roots in between
// still sees the object.
TEST_F(KernelTest, RefReadsNullAfterDestroyAndObjectLeavesSceneAtFrameEnd) {
  GameObject* go = GameObject::Create("x");
  Ref<GameObject> ref(go);
  Ref<Transform> tref(go->transform());
  Scene scene = go->scene();
  ASSERT_EQ(scene.rootCount(), 1u);
  Destroy(go);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tref);
  EXPECT_EQ(scene.rootCount(), 1u);  // still there until the end of the frame
  world.Step();
  EXPECT_EQ(scene.rootCount(), 0u);
}

class Waiter : public Behaviour {
 public:
  std::vector<int> frames;
  // Records the frame in which each wait ends, then begins the next wait in that same frame. The
  // loop has no exit of its own, so it lasts until the routine is stopped, for instance through
  // its host.
  Routine Loop(float seconds, bool real) {
    for (;;) {
      if (real) co_await WaitForSecondsRealtime(seconds);
      else co_await WaitForSeconds(seconds);
      frames.push_back(Time::frameCount());
    }
  }
};

TEST_F(KernelTest, WaitRuleAtSixtyFrames) {
  // A wait of d ends in the first frame in which the time accumulated since it began is >= d.
  struct Case {
    float seconds;
    std::vector<int> frames;  // started at frame 0
  };
  // At 1/60 s a frame, 0.02 s is not reached after one frame (0.0167) but is after two (0.0333).
  // The surplus is not carried over: each wait counts from zero, giving 2, 4, 6, where carrying it
  // would give 2, 3, 4. A wait of zero still takes one frame.
  for (const Case& c : {Case{0.1f, {6, 12, 18}}, Case{0.02f, {2, 4, 6}}, Case{0.5f, {30}},
                        Case{0.0f, {1, 2, 3}}}) {
    // Each case needs its own world, because the expected numbers count from frame 0.
    TestWorld w;
    auto* host = GameObject::Create("h")->AddComponent<Waiter>();
    StartRoutine(host->Loop(c.seconds, false), host);
    // Running exactly to the last expected frame catches both errors: a wait that ends too late
    // leaves an entry out, and one that ends too early adds one.
    w.RunFrames(c.frames.back());
    EXPECT_EQ(host->frames, c.frames) << "seconds " << c.seconds;
  }
}

// In 60 frames at scale 0 the real-time loop wakes every 6 frames, 10 times in all, while the
// game-time loop never does. Back at scale 1, the game wait needs its full 6 frames, so it ends in
// frame 66.
TEST_F(KernelTest, TimeScaleZeroStopsGameTimeOnly) {
  auto* host = GameObject::Create("h")->AddComponent<Waiter>();
  auto* realHost = GameObject::Create("r")->AddComponent<Waiter>();
  StartRoutine(host->Loop(0.1f, false), host);
  StartRoutine(realHost->Loop(0.1f, true), realHost);
  Time::setTimeScale(0);
  world.RunFrames(60);
  EXPECT_TRUE(host->frames.empty());
  EXPECT_EQ(realHost->frames.size(), 10u);
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  // The unscaled time is compared with a tolerance because adding up 60 float steps of 1/60 need
  // not give exactly 1.
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4);
  Time::setTimeScale(1);
  world.RunFrames(6);
  EXPECT_EQ(host->frames, (std::vector<int>{66}));
}

// The log is held by reference across the suspension, so the caller's vector must live until the
// routine has finished or been stopped.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame();
  log.push_back("second");
}

Routine Outer(std::vector<std::string>& log) {
  log.push_back("outer begin");
  // Awaiting a routine runs it at once up to its first wait, and this one goes on only when the
  // inner one has finished.
  co_await Steps(log);
  log.push_back("outer end");
}

// Both first entries are in the log before any Step, so StartRoutine itself runs the code up to
// the first wait. One Step then yields both "second" and "outer end": returning from the nested
// routine costs no extra frame.
TEST_F(KernelTest, FirstStepIsSynchronousAndNestedRoutinesRunInside) {
  std::vector<std::string> log;
  RoutineHandle h = StartRoutine(Outer(log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "first"}));
  EXPECT_TRUE(IsRunning(h));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "first", "second", "outer end"}));
  EXPECT_FALSE(IsRunning(h));
  StopRoutine(h);            // finished: no-op
  StopRoutine(RoutineHandle{});  // empty: no-op
}

// A zero wait wakes the loop every frame, so two frames give two entries. Disabling or destroying
// the host ends the routine at once, before the next frame runs, and the final count of zero shows
// that it was removed and not merely paused.
TEST_F(KernelTest, HostedRoutineEndsWithHostDisableAndDestroy) {
  for (bool destroy : {false, true}) {
    TestWorld w;
    GameObject* go = GameObject::Create("h");
    auto* host = go->AddComponent<Waiter>();
    RoutineHandle h = StartRoutine(host->Loop(0.0f, false), host);
    w.RunFrames(2);
    EXPECT_EQ(host->frames.size(), 2u);
    if (destroy) Destroy(go);
    else host->SetEnabled(false);
    EXPECT_FALSE(IsRunning(h));
    w.RunFrames(2);
    // The host may be read only in the disable case; after Destroy and two frames the component
    // has been torn down and the pointer is no longer valid.
    if (!destroy) {
      EXPECT_EQ(host->frames.size(), 2u);
    }
    EXPECT_EQ(Routines::Count(), 0u);
  }
}

// The wait before the throw makes the exception come out of a resumed step during a frame, not out
// of the StartRoutine call.
Routine Thrower(int& reached) {
  reached = 1;
  co_await NextFrame();
  throw std::runtime_error("boom in routine");
  reached = 2;
}

class BadUpdate : public Behaviour {
 public:
  int calls = 0;
  void Update() override {
    // Counted before the throw, so the number shows that Update is called again in the next frame
    // despite the exception.
    ++calls;
    throw std::runtime_error("boom in update");
  }
};

// The failure is confined to the routine, the single Update call or the single handler. The good
// object, created after the bad one, still gets both of its updates, and the second handler still
// receives the 7. Each exception ends up in the log as an error containing its message.
TEST_F(KernelTest, ExceptionsEndOnlyTheirUnit) {
  int reached = 0;
  RoutineHandle h = StartRoutine(Thrower(reached));
  auto* bad = GameObject::Create("bad")->AddComponent<BadUpdate>();
  GameObject* good = GameObject::Create("good");
  AddTracer(good, "G");
  Event<int> ev;
  int after = 0;
  // The returned Subscription has to be kept in a variable, because the handler is unsubscribed
  // when that object is destroyed.
  auto s1 = ev.Subscribe([](int) { throw std::runtime_error("boom in handler"); });
  auto s2 = ev.Subscribe([&](int v) { after = v; });
  world.RunFrames(2);
  ev.Invoke(7);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(IsRunning(h));
  EXPECT_EQ(bad->calls, 2);  // every frame: only the call ends
  EXPECT_EQ(after, 7);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "boom in routine"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "boom in update"));
  EXPECT_TRUE(Debug::Contains(LogType::Error, "boom in handler"));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "G.Update"), 2);
}

// A raise works on the handlers present when it began, minus those released meanwhile. The first
// Invoke calls a, which releases itself and b and adds c, so it records just "a". The second calls
// c alone.
TEST_F(KernelTest, EventSnapshotAndSubscriptionRelease) {
  Event<> ev;
  std::vector<std::string> calls;
  // Declared ahead of the handlers because the first one captures all three by reference and
  // changes them while it runs.
  Subscription a, b, c;
  a = ev.Subscribe([&] {
    calls.push_back("a");
    a.Reset();  // unsubscribes itself
    b.Reset();  // and a later one: not called any more
    c = ev.Subscribe([&] { calls.push_back("c"); });  // called from the next raise
  });
  b = ev.Subscribe([&] { calls.push_back("b"); });
  ev.Invoke();
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  {
    // The subscription ends with this block, so the next Invoke adds one more "c" and no "scoped".
    Subscription scoped = ev.Subscribe([&] { calls.push_back("scoped"); });
  }
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));
}

class Listener : public Behaviour {
 public:
  // Being static, the event outlives the listeners and the test's world; a subscription left
  // behind would still be counted and called afterwards.
  static inline Event<int> OnPing;
  int got = 0;
  Subscription sub;
  // The handler captures this, so the subscription must not outlast the component. Keeping it in
  // sub ties it to the component, and OnDisable, which also runs on destruction, releases it.
  void OnEnable() override { sub = OnPing.Subscribe([this](int v) { got += v; }); }
  void OnDisable() override { sub.Reset(); }
};

TEST_F(KernelTest, DestroyedListenerIsReleased) {
  GameObject* go = GameObject::Create("l");
  go->AddComponent<Listener>();
  EXPECT_EQ(Listener::OnPing.SubscriberCount(), 1u);
  Destroy(go);
  world.Step();
  EXPECT_EQ(Listener::OnPing.SubscriberCount(), 0u);
  Listener::OnPing.Invoke(1);  // nothing to call into
}

class Holder : public Behaviour {
 public:
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  Ref<Holder> self;
  int value = 0;
  template <class V>
  void Fields(V& v) {
    v("inside", inside);
    v("outside", outside);
    v("self", self);
    v("value", value);
  }
};

// A reference is treated by where it points: into the copied tree, it is redirected to the
// matching copy; outside, it is kept as it is. Plain values and the local position are copied.
TEST_F(KernelTest, InstantiateCopiesTreeAndRemapsInsideReferences) {
  GameObject* external = GameObject::Create("external");
  auto tmpl = GameObject::CreateTemplate("prefab");
  auto childTmpl = GameObject::CreateTemplate("child");
  GameObject* child = childTmpl.get();
  auto* h = tmpl->AddComponent<Holder>();
  EXPECT_FALSE(h->awakeCalled());  // templates get no callbacks
  h->value = 5;
  h->outside = external;
  h->self = h;
  GameObject* parent = GameObject::Create("parent");
  tmpl->transform()->localPosition = Vector3(1, 2, 3);
  // Build the template's hierarchy: a template child is attached through a live parent copy.
  GameObject* copy0 = Instantiate(tmpl.get(), parent->transform());
  GameObject* inner = Instantiate(child, copy0->transform());
  // Sets up the inside case: inner is a child of copy0, so copying copy0 must point this reference
  // at the new child.
  copy0->GetComponent<Holder>()->inside = inner;

  GameObject* copy = Instantiate(copy0, parent->transform());
  auto* hc = copy->GetComponent<Holder>();
  // An ASSERT, not an EXPECT, since the lines below dereference the pointer.
  ASSERT_NE(hc, nullptr);
  EXPECT_TRUE(hc->awakeCalled());
  EXPECT_EQ(hc->value, 5);
  EXPECT_EQ(hc->outside.Get(), external);            // outside the copied tree: shared
  EXPECT_EQ(hc->self.Get(), hc);                     // itself: the copy
  ASSERT_NE(hc->inside.Get(), nullptr);
  EXPECT_EQ(hc->inside->parent(), copy);             // inside: the copy's child
  EXPECT_NE(hc->inside.Get(), inner);
  EXPECT_EQ(copy->transform()->localPosition, Vector3(1, 2, 3));
  EXPECT_EQ(copy->parent(), parent);
}

// Switching off a makes b inactive in the hierarchy while b's own flag stays set. The search
// through children skips such objects unless asked to include them.
TEST_F(KernelTest, ActiveInHierarchyAndLookups) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", a->transform());
  auto* tr = b->AddComponent<Tracer>();
  a->SetActive(false);
  EXPECT_FALSE(b->activeInHierarchy());
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(root->GetComponentInChildren<Tracer>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Tracer>(true), tr);
  // b has a Transform of its own, yet the result is the one of a: with these arguments the search
  // starts at the parent, and it accepts a although it is inactive.
  EXPECT_EQ(b->GetComponentInParent<Transform>(true, true), a->transform());
  // Find starts below the object it is called on, so the path leaves out "root", whereas Path
  // names the whole chain.
  EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
  EXPECT_EQ(b->Path(), "root/a/b");
  a->SetActive(true);
  EXPECT_EQ(root->GetComponentInChildren<Tracer>(), tr);
}

// With true the world position is kept, so c stays at (0,0,5). With false the local position is
// kept: p's yaw turns (0,0,5) into (5,0,0), and its offset of (10,0,0) makes that (15,0,0).
// InverseTransformPoint takes the same steps backwards.
TEST_F(KernelTest, ReparentKeepsOrResetsWorldPlacementAndSiblingIndex) {
  GameObject* p = GameObject::Create("p");
  p->transform()->localPosition = Vector3(10, 0, 0);
  p->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
  GameObject* c = GameObject::Create("c");
  c->transform()->localPosition = Vector3(0, 0, 5);
  c->transform()->SetParent(p->transform(), true);
  EXPECT_EQ(c->transform()->position(), Vector3(0, 0, 5));
  GameObject* d = GameObject::Create("d");
  d->transform()->localPosition = Vector3(0, 0, 5);
  d->transform()->SetParent(p->transform(), false);
  EXPECT_EQ(d->transform()->position(), Vector3(15, 0, 0));  // yaw 90: +Z turns to +X
  EXPECT_EQ(p->transform()->InverseTransformPoint(Vector3(15, 0, 0)), Vector3(0, 0, 5));
  // The children were c, d and are now d, c. An index past the end is clamped, so 99 puts d last
  // again, at index 1.
  d->transform()->SetSiblingIndex(0);
  EXPECT_EQ(p->transform()->GetChild(0), d->transform());
  d->transform()->SetSiblingIndex(99);  // past the end: last
  EXPECT_EQ(d->transform()->GetSiblingIndex(), 1u);
}

TEST_F(KernelTest, AdditiveSceneLoadAndUnloadOverFrames) {
  // The loader builds its root as a template, which gets no callbacks, so the text is already "L"
  // when Awake runs in the loaded scene. AddRoot takes over ownership of the root, and the return
  // value reports success.
  SceneManager::RegisterScene("Level", [](Scene s) {
    auto root = GameObject::CreateTemplate("levelRoot");
    root->AddComponent<Tracer>()->tagText = "L";
    SceneManager::AddRoot(s, std::move(root));
    return true;
  });
  SceneManager::CreateScene("Boot");
  // The call only queues the load; the next Step carries it out early enough for the new object to
  // go from Awake to LateUpdate within that one frame. Additive loading keeps "Boot" as the active
  // scene.
  auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
  EXPECT_FALSE(op->isDone);
  world.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  ASSERT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Level");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
  EXPECT_EQ(trace, (std::vector<std::string>{"L.Awake", "L.OnEnable", "L.Start", "L.Update", "L.LateUpdate"}));
  trace.clear();
  auto un = SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(1));
  world.Step();
  EXPECT_TRUE(un->isDone);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // Scene operations progress before the frame's updates.
  EXPECT_EQ(trace, (std::vector<std::string>{"L.OnDisable", "L.OnDestroy"}));
  // An unknown scene name still returns an operation that completes. isDone therefore does not
  // mean success; a caller has to look at failed as well.
  auto bad = SceneManager::LoadSceneAsync("Missing", LoadSceneMode::Additive);
  world.Step();
  EXPECT_TRUE(bad->isDone);
  EXPECT_TRUE(bad->failed);
  EXPECT_TRUE(Debug::Contains(LogType::Error, "Missing"));
}

// DontDestroyOnLoad moves the object out of "Boot", whose root count drops to 0, without adding to
// sceneCount. The object stays active and can still be found by name.
TEST_F(KernelTest, PersistentObjectsAreNotInTheLoadedList) {
  SceneManager::CreateScene("Boot");
  GameObject* keep = GameObject::Create("Coroutine Runner");
  DontDestroyOnLoad(keep);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetSceneAt(0).rootCount(), 0u);
  EXPECT_EQ(GameObject::Find("Coroutine Runner"), keep);
  EXPECT_TRUE(keep->activeInHierarchy());
}

Routine AwaitLoad(std::vector<std::string>& log) {
  auto op = SceneManager::LoadSceneAsync("Empty", LoadSceneMode::Additive);
  co_await op;
  log.push_back("loaded at " + std::to_string(Time::frameCount()));
}

// The load is requested in the routine's first step, at frame 0, and finishes in frame 1. The
// routine resumes in that same frame, hence "loaded at 1".
TEST_F(KernelTest, RoutineAwaitsSceneOperation) {
  SceneManager::RegisterScene("Empty", [](Scene) { return true; });
  std::vector<std::string> log;
  StartRoutine(AwaitLoad(log));
  world.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded at 1"}));
}

// At half speed each frame adds 1/120 s of game time, so 0.1 s takes 12 frames, while the
// real-time call still fires after 6. The third call is dropped because its owner was destroyed
// before it was due.
TEST_F(KernelTest, DelayedCallsInGameAndRealTimeAndOwnerCancel) {
  std::vector<std::string> log;
  GameObject* owner = GameObject::Create("owner");
  DelayedCalls::Add(0.1f, [&] { log.push_back("game " + std::to_string(Time::frameCount())); });
  DelayedCalls::Add(0.1f, [&] { log.push_back("real " + std::to_string(Time::frameCount())); }, true);
  DelayedCalls::Add(0.1f, [&] { log.push_back("owned"); }, false, owner);
  Destroy(owner);
  Time::setTimeScale(0.5f);
  world.RunFrames(12);
  EXPECT_EQ(log, (std::vector<std::string>{"real 6", "game 12"}));
}

}  // namespace

namespace {

class SiblingUser : public engine::Behaviour {
 public:
  // Static, because the component itself is gone by the time the test reads the count.
  static inline int foundOnDestroy = 0;
  void OnDestroy() override {
    if (GetComponent<Tracer>()) ++foundOnDestroy;
  }
};

// A component destroyed on its own disappears from lookups at once, but when the whole object is
// destroyed its components still find each other until teardown. OnDestroy code can therefore rely
// on its siblings.
TEST_F(KernelTest, SiblingsStayFindableWhileTheirObjectIsDestroyed) {
  GameObject* go = GameObject::Create("pair");
  go->AddComponent<SiblingUser>();
  auto* tracer = go->AddComponent<Tracer>();
  GameObject* other = GameObject::Create("single");
  auto* lone = other->AddComponent<Tracer>();
  Destroy(lone);  // a component destroyed on its own is not found any more
  EXPECT_EQ(other->GetComponent<Tracer>(), nullptr);
  Destroy(go);
  EXPECT_EQ(go->GetComponent<Tracer>(), tracer);
  world.Step();
  EXPECT_EQ(SiblingUser::foundOnDestroy, 1);
}

// A lookup by path matches the whole path from a root, name by name; by name, the first active
// object in scene order.
TEST_F(KernelTest, LookupsByPathMatchWholeNamesFromTheRootAndSkipInactiveBranches) {
  GameObject* top = GameObject::Create("Top");
  GameObject* root = GameObject::Create("Root");
  GameObject* b = GameObject::Create("B", root->transform());
  GameObject* ab = GameObject::Create("AB", root->transform());
  // Builds Top/Root/B, a second branch that ends in the same two names as Root/B, so a lookup that
  // did not start at a root could return the wrong object.
  GameObject* deep = GameObject::Create("B", GameObject::Create("Root", top->transform())->transform());
  GameObject* xroot = GameObject::Create("XRoot");
  GameObject::Create("B", xroot->transform());
  struct Case {
    const char* path;
    GameObject* expected;
  };
  // "oot/B" is a textual ending of "Root/B" but not a whole name, so it finds nothing. One leading
  // slash is accepted, while an empty name at the end or in the middle makes the lookup fail.
  for (const Case& c : {Case{"Root/B", b}, Case{"/Root/B", b}, Case{"Root/AB", ab}, Case{"Top/Root/B", deep},
                        Case{"oot/B", nullptr}, Case{"Root/", nullptr}, Case{"Root//B", nullptr},
                        Case{"Top/Root/B/C", nullptr}, Case{"X/Root/B", nullptr}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(GameObject::Find(c.path), c.expected);
  }
  // The search finishes one root's branch before the next: deep is found before b although it lies
  // a level further down.
  EXPECT_EQ(GameObject::Find("B"), deep);  // Top comes first in the scene
  // Several names in one walk find what one Find each finds, a missing name included, and a name
  // given twice.
  const std::string_view names[] = {"B", "AB", "Missing", "XRoot", "B"};
  GameObject* found[5] = {};
  GameObject::FindEach(names, found);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(found[i], GameObject::Find(names[i])) << names[i];
  top->SetActive(false);                     // an inactive branch is not searched
  EXPECT_EQ(GameObject::Find("Top/Root/B"), nullptr);
  EXPECT_EQ(GameObject::Find("B"), b);
  // The same array is passed again, so the results must replace the earlier ones: both "B" slots
  // change from deep to b now that Top is inactive.
  GameObject::FindEach(names, found);
  EXPECT_EQ(found[0], b);
  EXPECT_EQ(found[4], b);
  EXPECT_EQ(found[2], nullptr);
}

}  // namespace

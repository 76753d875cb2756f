#include "platform/engine/World.h"

#include <algorithm>
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneInternal.h"
#include "platform/engine/Time.h"

namespace engine {

namespace detail {
void DestroyQueued(Object* o);
void FreeParked();
}

namespace {
struct Hook {
  int id;  // 0: removed while the hooks were running, erased after
  int order;
  std::unique_ptr<std::function<void()>> fn;  // apart from the list: it stays put while it runs
};
struct Queued {
  Object* object;
  std::shared_ptr<ObjectTracker> tracker;
};
constexpr int kPhases = static_cast<int>(FramePhase::Count);
/// Behaviours in creation order; null slots (unregistered ones) are compacted at the frame's end.
struct BehaviourList {
  std::vector<Behaviour*> list;
  size_t nullSlots = 0;
  void Add(Behaviour* b, int32_t& index) {
    if (index >= 0) return;
    index = static_cast<int32_t>(list.size());
    list.push_back(b);
  }
  void Remove(Behaviour* b, int32_t& index) {
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    if (i < list.size() && list[i] == b) {
      list[i] = nullptr;
      ++nullSlots;
    }
    index = -1;
  }
  /// Closes the gaps; `index` names the slot field each behaviour keeps for this list.
  void Compact(int32_t Behaviour::*index);
};
struct WorldState {
  BehaviourList all;          // every registered behaviour (pause and focus, counts)
  BehaviourList updaters;     // those whose type overrides Update
  BehaviourList lateUpdaters; // those whose type overrides LateUpdate
  std::vector<Behaviour*> pendingStart;
  std::vector<Behaviour*> startBatch;  // spare list with capacity for RunStarts
  std::vector<Queued> destroyQueue;
  std::vector<Queued> destroyBatch;  // spare list with capacity for FlushDestroyed
  WorldState() {
    // Room for a busy frame's destructions up front; both lists keep their capacity after.
    destroyQueue.reserve(64);
    destroyBatch.reserve(64);
  }
  std::vector<Hook> hooks[kPhases];  // by order, then by when they were added
  size_t running[kPhases] = {};      // index of the hook running in each phase (while it runs)
  bool phaseRunning[kPhases] = {};
  std::vector<std::function<void()>> resetHandlers;
  int nextHookId = 0;
  int runningHooks = 0;  // > 0 while a phase's hooks run
  bool removedHooks = false;
};
WorldState& W() {
  static WorldState w;
  return w;
}

void EraseRemovedHooks() {
  WorldState& w = W();
  if (!w.removedHooks || w.runningHooks > 0) return;
  for (auto& list : w.hooks) std::erase_if(list, [](const Hook& h) { return h.id == 0; });
  w.removedHooks = false;
}

void RunHooks(FramePhase phase) {
  WorldState& w = W();
  const int p = static_cast<int>(phase);
  auto& list = w.hooks[p];
  if (list.empty()) return;
  // A hook may add or remove hooks: one added after the running one runs in this pass too (one
  // added before it moves the running index on), one removed is not called any more. Removed
  // hooks are only erased once no phase is running (EraseRemovedHooks), and each function lives
  // on the heap apart from the list, so the running one stays where it is until it returns.
  CallbackScope scope;
  ++w.runningHooks;
  w.phaseRunning[p] = true;
  for (w.running[p] = 0; w.running[p] < list.size(); ++w.running[p]) {
    if (list[w.running[p]].id == 0) continue;
    std::function<void()>* fn = list[w.running[p]].fn.get();
    Guarded("frame hook", [fn] { (*fn)(); });
  }
  w.phaseRunning[p] = false;
  --w.runningHooks;
  EraseRemovedHooks();
}

/// As many fixed steps as game time needs, at most maxFixedStepsPerFrame; the rest is dropped.
void RunFixedSteps() {
  for (int steps = 0; Time::FixedStepDue(); ++steps) {
    if (steps == World::maxFixedStepsPerFrame) {
      Time::DropDueFixedSteps();
      return;
    }
    Time::BeginFixedStep();
    RunHooks(FramePhase::Physics);
    Time::EndFixedStep();
  }
}

}  // namespace

struct WorldAccess {
  static bool Runnable(const Behaviour* b) {
    return b && b->started && b->enabledSelf && b->owner && b->owner->activeInHierarchy() &&
           !b->IsDestroyed();
  }
  static void RunStarts() {
    WorldState& w = W();
    if (w.pendingStart.empty()) return;
    CallbackScope scope;
    // The batch is taken out first: a Start may request more starts (they wait for the next
    // frame). The two lists trade places each time and keep their capacity, so a frame with
    // starts allocates nothing.
    std::vector<Behaviour*>& batch = w.startBatch;
    batch.swap(w.pendingStart);
    for (Behaviour* b : batch) {
      if (!b) continue;
      b->startPending = false;
      if (b->started || b->IsDestroyed() || !b->isActiveAndEnabled()) continue;
      b->started = true;
      try {
        b->Start();
      } catch (...) {
        Debug::LogCurrentException("Start of " + (b->gameObject() ? b->gameObject()->name : std::string()));
      }
    }
    batch.clear();
  }
  static void RunUpdates(bool late) {
    WorldState& w = W();
    CallbackScope scope;
    // Only behaviours whose type overrides the callback are in its list (told at registration
    // by the type the component was made as); the others cost nothing here.
    std::vector<Behaviour*>& list = late ? w.lateUpdaters.list : w.updaters.list;
    const size_t n = list.size();  // behaviours added now start next frame anyway
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = list[i];
      if (!Runnable(b)) continue;
      try {
        if (late) b->LateUpdate();
        else b->Update();
      } catch (...) {
        Debug::LogCurrentException(late ? "LateUpdate" : "Update");
      }
    }
  }
  static void Register(Behaviour* b) {
    WorldState& w = W();
    if (b->registryIndex >= 0) return;
    w.all.Add(b, b->registryIndex);
    // A component made without its type known (AddComponentInstance) takes part in both.
    const detail::ComponentTypeInfo* info = b->typeInfo;
    if (!info || info->runsUpdate) w.updaters.Add(b, b->updateIndex);
    if (!info || info->runsLateUpdate) w.lateUpdaters.Add(b, b->lateUpdateIndex);
  }
  static void Unregister(Behaviour* b) {
    WorldState& w = W();
    w.all.Remove(b, b->registryIndex);
    w.updaters.Remove(b, b->updateIndex);
    w.lateUpdaters.Remove(b, b->lateUpdateIndex);
    if (b->startPending) std::replace(w.pendingStart.begin(), w.pendingStart.end(), b, static_cast<Behaviour*>(nullptr));
    b->startPending = false;
  }
  static void Compact() {
    WorldState& w = W();
    w.all.Compact(&Behaviour::registryIndex);
    w.updaters.Compact(&Behaviour::updateIndex);
    w.lateUpdaters.Compact(&Behaviour::lateUpdateIndex);
  }
  static void RequestStart(Behaviour* b) {
    if (b->startPending || b->started) return;
    b->startPending = true;
    W().pendingStart.push_back(b);
  }
  static void Pause(bool paused, bool focus) {
    WorldState& w = W();
    CallbackScope scope;
    std::vector<Behaviour*> copy = w.all.list;
    for (Behaviour* b : copy) {
      if (!b || b->IsDestroyed() || !b->isActiveAndEnabled()) continue;
      Guarded("application pause", [&] {
        if (focus) b->OnApplicationFocus(paused);
        else b->OnApplicationPause(paused);
      });
    }
  }
};

void BehaviourList::Compact(int32_t Behaviour::*index) {
  if (nullSlots == 0) return;
  size_t out = 0;
  for (Behaviour* b : list) {
    if (!b) continue;
    b->*index = static_cast<int32_t>(out);
    list[out++] = b;
  }
  list.resize(out);
  nullSlots = 0;
}

void World::RegisterBehaviour(Behaviour* b) { WorldAccess::Register(b); }
void World::UnregisterBehaviour(Behaviour* b) { WorldAccess::Unregister(b); }
void World::RequestStart(Behaviour* b) { WorldAccess::RequestStart(b); }
void World::QueueDestroy(Object* o) {
  // The object reads as destroyed already; the tracker says whether it is still in memory.
  W().destroyQueue.push_back(Queued{o, o->Tracker()});
}

void World::FlushDestroyed() {
  WorldState& w = W();
  // OnDestroy may destroy more: loop until the queue stays empty. Then free what was destroyed
  // at once from inside callbacks, unless game code is still running.
  do {
    while (!w.destroyQueue.empty()) {
      // The batch takes the queued objects and the queue takes the spare list's room, so that
      // destructions queued by the callbacks go to an empty list. A flush nested in a callback
      // finds the spare list taken (empty, no room) and works with that; the outer flush puts
      // its list back last.
      std::vector<Queued> batch = std::move(w.destroyBatch);
      w.destroyBatch.clear();
      batch.swap(w.destroyQueue);
      for (Queued& q : batch)
        if (!q.tracker->freed) detail::DestroyQueued(q.object);
      batch.clear();
      w.destroyBatch = std::move(batch);
    }
    if (detail::callbackDepth == 0) detail::FreeParked();
  } while (!w.destroyQueue.empty());
}

void World::Step(double realDelta) {
  inFrame = true;
  Time::Advance(realDelta);
  RunHooks(FramePhase::Input);
  SceneManager::ProgressOperations();
  WorldAccess::RunStarts();
  RunFixedSteps();
  WorldAccess::RunUpdates(false);
  RunHooks(FramePhase::Animation);
  DelayedCalls::Update();
  RunHooks(FramePhase::Tweens);
  Routines::Update();
  WorldAccess::RunUpdates(true);
  RunHooks(FramePhase::LateUpdate);
  Routines::UpdateEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  FlushDestroyed();
  WorldAccess::Compact();
  RunHooks(FramePhase::Render);
  inFrame = false;
}

int World::AddHook(FramePhase phase, int order, std::function<void()> fn) {
  WorldState& w = W();
  const int p = static_cast<int>(phase);
  const int id = ++w.nextHookId;
  auto& list = w.hooks[p];
  auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
  const size_t index = static_cast<size_t>(at - list.begin());
  list.insert(at, Hook{id, order, std::make_unique<std::function<void()>>(std::move(fn))});
  // Placed before (or at) the running hook: the running index follows the hook it points at.
  if (w.phaseRunning[p] && index <= w.running[p]) ++w.running[p];
  return id;
}

size_t World::HookCount(FramePhase phase) {
  size_t n = 0;
  for (const Hook& h : W().hooks[static_cast<int>(phase)]) n += h.id != 0;
  return n;
}

void World::RemoveHook(int id) {
  if (id <= 0) return;
  for (auto& list : W().hooks)
    for (Hook& h : list)
      if (h.id == id) h.id = 0;
  W().removedHooks = true;
  EraseRemovedHooks();
}

void World::AddResetHandler(std::function<void()> fn) { W().resetHandlers.push_back(std::move(fn)); }

void World::Reset() {
  WorldState& w = W();
  SceneManager::Reset();
  FlushDestroyed();
  Routines::Reset();
  DelayedCalls::Reset();
  for (auto& h : w.resetHandlers) {
    CallbackScope scope;
    Guarded("reset handler", h);
  }
  FlushDestroyed();
  w.pendingStart.clear();
  WorldAccess::Compact();
  Time::Reset();
  WallClock::Reset();
  quitRequested = false;
  quitCode = 0;
  Random::ClearScripts();
}

void World::SendApplicationPause(bool paused) { WorldAccess::Pause(paused, false); }
void World::SendApplicationFocus(bool focused) { WorldAccess::Pause(focused, true); }

size_t World::BehaviourCount() { return W().all.list.size() - W().all.nullSlots; }

// ---------------------------------------------------------------- delayed calls

namespace {
struct Delayed {
  uint64_t id;
  double due;
  bool realTime;
  std::function<void()> fn;
  std::shared_ptr<ObjectTracker> owner;  // set: cancelled once the owner is destroyed
  bool dead = false;
};
struct DelayedState {
  std::vector<Delayed> calls;
  uint64_t nextId = 0;
  bool running = false;
};
DelayedState& D() {
  static DelayedState d;
  return d;
}
}  // namespace

uint64_t DelayedCalls::Add(float delay, std::function<void()> fn, bool realTime, const Object* owner) {
  DelayedState& d = D();
  Delayed c;
  c.id = ++d.nextId;
  c.realTime = realTime;
  c.due = (realTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) + static_cast<double>(delay);
  c.fn = std::move(fn);
  if (owner) c.owner = owner->Tracker();
  d.calls.push_back(std::move(c));
  return d.calls.back().id;
}

bool DelayedCalls::Kill(uint64_t id) {
  for (auto& c : D().calls)
    if (c.id == id && !c.dead) {
      c.dead = true;
      return true;
    }
  return false;
}

bool DelayedCalls::IsActive(uint64_t id) {
  for (auto& c : D().calls)
    if (c.id == id) return !c.dead;
  return false;
}

size_t DelayedCalls::Count() {
  size_t n = 0;
  for (auto& c : D().calls) n += !c.dead;
  return n;
}

void DelayedCalls::Update() {
  DelayedState& d = D();
  if (d.calls.empty()) return;
  CallbackScope scope;
  const double game = Time::timeAsDouble(), real = Time::unscaledTimeAsDouble();
  const size_t n = d.calls.size();
  for (size_t i = 0; i < n && i < d.calls.size(); ++i) {
    Delayed& c = d.calls[i];
    if (c.dead) continue;
    if (c.owner && !c.owner->object) {
      c.dead = true;
      continue;
    }
    if ((c.realTime ? real : game) + 1e-6 < c.due) continue;
    c.dead = true;
    std::function<void()> fn = std::move(c.fn);  // the vector may grow inside the call
    Guarded("delayed call", fn);
  }
  std::erase_if(d.calls, [](const Delayed& c) { return c.dead; });
}

void DelayedCalls::Reset() { D().calls.clear(); }

// ---------------------------------------------------------------- TestWorld

TestWorld::TestWorld(double dt) : dt(dt) { World::Reset(); }
TestWorld::~TestWorld() { World::Reset(); }

void TestWorld::RunSeconds(double seconds) {
  double end = Time::unscaledTimeAsDouble() + seconds - 1e-9;
  while (Time::unscaledTimeAsDouble() < end) Step();
}

bool TestWorld::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

}  // namespace engine

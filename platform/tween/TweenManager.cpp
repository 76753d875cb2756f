#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/tween/BlockPool.h"
#include "platform/tween/TweenCore.h"

namespace tween {
namespace detail {
namespace {

struct Slot {
  Core* core = nullptr;
  uint32_t generation = 1;
};

struct State {
  std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stands for "no tween"
  std::vector<uint32_t> freeSlots;
  std::vector<Core*> active;  // root tweens in creation order; null where one was placed
  size_t stale = 0;           // dead or placed entries since the last compaction
  std::vector<Core*> doomedSpare;  // Compact's list of the dead, kept for its capacity
  int updating = 0;
  State() {
    // Room for a busy scene's tweens, and their blocks made, up front: the first moments with
    // more tweens alive than ever before (a burst of hits) then allocate nothing.
    slots.reserve(kFirstRoom);
    freeSlots.reserve(kFirstRoom);
    active.reserve(kFirstRoom);
    doomedSpare.reserve(kFirstRoom);
    BlockPool::Prewarm(kPrewarmedBlocks, 4096);
  }
  static constexpr size_t kFirstRoom = 256;
  static constexpr size_t kPrewarmedBlocks = 32;
};

// Never destroyed: tweens may outlive every other static (their callbacks are game code).
State& S() {
  static State& s = *new State;
  return s;
}

void MarkDead(Core* c, bool withCallbacks) {
  if (!c->alive) return;
  c->alive = false;
  ++c->epoch;
  ++S().slots[c->slot].generation;  // every handle reads stale from now on
  ++S().stale;
  if (withCallbacks) Invoke(c, Hook::Kill);
  if (c->IsSequence())
    for (SequenceItem& it : static_cast<SequenceCore*>(c)->items)
      if (it.tween) MarkDead(it.tween, withCallbacks);
}

void Destroy(Core* c) {
  if (c->IsSequence())
    for (SequenceItem& it : static_cast<SequenceCore*>(c)->items)
      if (it.tween) Destroy(it.tween);
  State& s = S();
  s.slots[c->slot].core = nullptr;
  s.freeSlots.push_back(c->slot);
  delete c;
}

/// Drops dead and placed tweens from the root list and frees the dead ones. Never runs while a
/// tween callback may be running.
void Compact() {
  State& s = S();
  if (s.stale == 0) return;
  s.stale = 0;
  // The list of the dead is kept across compactions (its room with it). A destructor run below
  // that compacts again finds no spare list and uses a new one: each run owns its own.
  std::vector<Core*> doomed = std::move(s.doomedSpare);
  doomed.clear();
  size_t out = 0;
  for (size_t i = 0; i < s.active.size(); ++i) {
    Core* c = s.active[i];
    if (!c) continue;
    if (!c->alive) {
      doomed.push_back(c);
      continue;
    }
    c->activeIndex = out;
    s.active[out++] = c;
  }
  s.active.resize(out);
  // Deleting runs the destructors of captured state, which may make new tweens: the list is
  // consistent by now.
  for (Core* c : doomed) Destroy(c);
  doomed.clear();
  s.doomedSpare = std::move(doomed);
}

void Step(Core* t, double dt) {
  if (!t->alive || t->parent || !t->playing || t->complete) return;
  if (t->TargetDead()) {
    KillCore(t, false);
    return;
  }
  RunGuard g{t, t->epoch};
  if (t->playPending) {
    t->playPending = false;
    Invoke(t, Hook::Play);
    if (g.Broken()) return;
  }
  if (t->delayElapsed < t->delay) {
    t->delayElapsed += dt;
    if (t->delayElapsed < t->delay - kTimeEpsilon) return;
    dt = std::max(0.0, t->delayElapsed - t->delay);
    t->delayElapsed = t->delay;
  } else if (dt <= 0 && t->passEntered) {
    return;
  }
  if ((!t->started || !t->startupDone) && !t->Enter(true, g)) return;
  t->Finish(t->MoveTo(t->Elapsed() + dt, true, 0, g), true, g);
}

template <class Pred>
int KillWhere(Pred pred, bool complete) {
  State& s = S();
  int count = 0;
  const size_t n = s.active.size();  // tweens made by completion callbacks are left alone
  for (size_t i = 0; i < n; ++i) {
    Core* c = s.active[i];
    if (c && c->alive && !c->parent && pred(c)) {
      ++count;
      KillCore(c, complete);
    }
  }
  return count;
}

}  // namespace

void Register(Core* c) {
  State& s = S();
  uint32_t slot;
  if (!s.freeSlots.empty()) {
    slot = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(s.slots.size());
    s.slots.push_back(Slot{});
    // Every slot may be free at once: the free list gets that room now, so that ending tweens
    // (Destroy) never grows it.
    if (s.freeSlots.capacity() < s.slots.size()) s.freeSlots.reserve(s.slots.capacity());
  }
  s.slots[slot].core = c;
  c->slot = slot;
  c->activeIndex = s.active.size();
  s.active.push_back(c);
  // Every root tween may end in one frame: Compact's list of the dead gets that room now. (While
  // Compact runs its list is out, and a tween made then leaves the room to the next one.)
  if (s.doomedSpare.capacity() < s.active.size() && s.doomedSpare.capacity() != 0)
    s.doomedSpare.reserve(s.active.capacity());
}

void Unlist(Core* c) {
  State& s = S();
  if (c->activeIndex < s.active.size() && s.active[c->activeIndex] == c) {
    s.active[c->activeIndex] = nullptr;
    ++s.stale;
  }
}

Core* Lookup(uint32_t slot, uint32_t generation) {
  State& s = S();
  if (slot == 0 || slot >= s.slots.size()) return nullptr;
  const Slot& e = s.slots[slot];
  return e.generation == generation && e.core && e.core->alive ? e.core : nullptr;
}

uint32_t GenerationOf(const Core* c) { return S().slots[c->slot].generation; }

void InvokeSet(Core* c, Hook hook) {
  const int h = static_cast<int>(hook);
  TweenCallback& cb = c->callbacks[h];
  const auto bit = static_cast<uint8_t>(1u << h);
  const bool outer = (c->runningHooks & bit) == 0;
  c->runningHooks |= bit;
  engine::Guarded("tween callback", [&] { cb(); });
  if (outer) {
    c->runningHooks &= static_cast<uint8_t>(~bit);
    if (c->pendingHooks & bit) {
      c->pendingHooks &= static_cast<uint8_t>(~bit);
      cb = std::move(c->pendingCallbacks[h]);
      c->pendingCallbacks[h] = nullptr;
    }
  }
}

bool RefuseNested(const Core* c, const char* what) {
  if (!c->parent) return false;
  engine::Debug::LogWarning(std::string("Tween: ") + what +
                            " is ignored on a tween placed in a sequence; control the sequence.");
  return true;
}

void KillCore(Core* c, bool complete) {
  if (!c->alive || RefuseNested(c, "Kill")) return;
  if (complete) CompleteCore(c, true);
  MarkDead(c, true);
}

void CompleteCore(Core* c, bool withCallbacks, bool thisPassOnly) {
  if (!c->alive || RefuseNested(c, "Complete") || c->complete) return;
  ++c->epoch;
  RunGuard g{c, c->epoch};
  c->delayElapsed = c->delay;
  c->playPending = false;
  if (!c->Enter(withCallbacks, g)) return;
  const bool endsThisPass = c->Endless() || thisPassOnly;
  if (endsThisPass) {
    c->forceLast = true;
  } else if (c->pass + 1 < c->loops && c->duration > 0) {
    // The rest of this pass, then straight to the last pass (however many lie between).
    Move r = c->MoveTo(static_cast<double>(c->pass + 1) * c->duration, withCallbacks, 0, g);
    if (r == Move::Broken) return;
    c->BeginPass(c->loops - 1, true, 0);
  }
  double to = endsThisPass ? static_cast<double>(c->pass + 1) * c->duration : c->FullDuration();
  c->Finish(c->MoveTo(to, withCallbacks, 0, g), withCallbacks, g);
}

void RewindCore(Core* c, bool includeDelay) {
  if (!c->alive || RefuseNested(c, "Rewind")) return;
  ++c->epoch;
  c->ResetToStart(true, 0);
  if (includeDelay) c->delayElapsed = 0;
  c->playing = false;
  c->playPending = false;
}

void PlayCore(Core* c) {
  if (!c->alive || RefuseNested(c, "Play") || c->complete || c->playing) return;
  ++c->epoch;
  c->playing = true;
  c->playPending = false;
  Invoke(c, Hook::Play);
}

void PauseCore(Core* c) {
  if (!c->alive || RefuseNested(c, "Pause") || !c->playing) return;
  ++c->epoch;
  c->playing = false;
  c->playPending = false;
}

}  // namespace detail

void Manager::Update(float gameDelta, float realDelta) {
  using namespace detail;
  State& s = S();
  if (s.updating > 0) {
    engine::Debug::LogWarning("Tween: Manager::Update called from inside a tween update; ignored.");
    return;
  }
  Compact();
  ++s.updating;
  const size_t n = s.active.size();
  for (size_t i = 0; i < n; ++i) {
    Core* c = s.active[i];
    if (c) Step(c, c->independentUpdate ? realDelta : gameDelta);
  }
  --s.updating;
  Compact();
}

size_t Manager::ActiveCount() {
  size_t n = 0;
  for (detail::Core* c : detail::S().active) n += c && c->alive ? 1 : 0;
  return n;
}

void Manager::Clear() {
  using namespace detail;
  State& s = S();
  for (Core* c : s.active)
    if (c) MarkDead(c, false);
  if (s.updating == 0) Compact();
}

int Kill(const engine::Object* target, bool complete) {
  if (!target) return 0;
  const engine::ObjectTracker* key = target->Tracker().get();
  return detail::KillWhere([key](detail::Core* c) { return c->target.get() == key; }, complete);
}

int Kill(std::string_view id, bool complete) {
  return detail::KillWhere([id](detail::Core* c) { return c->id == id; }, complete);
}

int KillAll(bool complete) {
  return detail::KillWhere([](detail::Core*) { return true; }, complete);
}

engine::WaitUntil WaitForCompletion(const TweenHandle& t) {
  return engine::WaitUntil(std::function<bool()>([t] { return !t.IsActive() || t.IsComplete(); }));
}

bool IsTweening(const engine::Object* target) {
  if (!target) return false;
  const engine::ObjectTracker* key = target->Tracker().get();
  for (detail::Core* c : detail::S().active)
    if (c && c->alive && !c->parent && c->target.get() == key) return true;
  return false;
}

}  // namespace tween

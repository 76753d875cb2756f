#include "platform/engine/Routine.h"

#include <algorithm>
#include <new>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
struct Registry {
  std::vector<std::unique_ptr<RoutineState>> all;  // in start order, hence by ascending id
  /// Finished states kept for reuse, and the list Compact collects them in (kept for its capacity).
  std::vector<std::unique_ptr<RoutineState>> spare;
  std::vector<std::unique_ptr<RoutineState>> collected;
  uint64_t nextId = 0;
  int resumeDepth = 0;  // > 0 while a routine runs or a pass iterates
  bool dirty = false;
  bool inEndOfFrame = false;
  /// Waits for the end of the frame begun since the last end-of-frame pass, plus those that pass
  /// left for a later one: at least the number of routines waiting for it (0: the pass is skipped).
  size_t endOfFrameWaits = 0;
};
Registry& Reg() {
  static Registry r;
  return r;
}
constexpr double kTimeEpsilon = 1e-6;

/// The running or finished-but-not-compacted state with this id, found by its place in `all`.
RoutineState* Find(uint64_t id) {
  auto& all = Reg().all;
  auto it = std::lower_bound(all.begin(), all.end(), id,
                             [](const std::unique_ptr<RoutineState>& s, uint64_t key) { return s->id < key; });
  return it != all.end() && (*it)->id == id ? it->get() : nullptr;
}

// Coroutine frames by size class of 64 bytes up to 4 KiB; larger frames go to the heap. Under
// AddressSanitizer every frame goes to the heap, so a use after a routine ends is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif
constexpr std::size_t kFrameClass = 64;
constexpr std::size_t kFrameClasses = 64;
struct FreeFrame {
  FreeFrame* next;
};
struct FramePool {
  FreeFrame* lists[kFrameClasses] = {};
  ~FramePool() {
    for (FreeFrame*& head : lists)
      while (head != nullptr) ::operator delete(std::exchange(head, head->next));
  }
};
FramePool& Frames() {
  thread_local FramePool pool;
  return pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t c = (size + kFrameClass - 1) / kFrameClass;
  if (!kPoolFrames || c >= kFrameClasses) return ::operator new(size);
  FreeFrame*& head = Frames().lists[c];
  if (head != nullptr) return std::exchange(head, head->next);
  return ::operator new(c * kFrameClass);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t c = (size + kFrameClass - 1) / kFrameClass;
  if (!kPoolFrames || c >= kFrameClasses) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = Frames().lists[c];
  head = new (frame) FreeFrame{head};
}

void Routines::Finish(RoutineState* s) {
  if (s->finished) return;
  s->finished = true;
  s->until = nullptr;
  s->operation.reset();
  if (s->host && s->hostTracker && s->hostTracker->object) {
    std::erase(s->host->routines, s->id);
  }
  Reg().dirty = true;
}

void Routines::Resume(RoutineState* s) {
  std::coroutine_handle<> h = s->current;
  s->current = {};
  s->wait = WaitKind::None;
  s->until = nullptr;
  s->operation.reset();
  s->running = true;
  ++Reg().resumeDepth;
  CallbackScope scope;
  h.resume();  // exceptions are caught by the promise
  --Reg().resumeDepth;
  s->running = false;
  if (s->root.handle.done() || s->stopRequested) Finish(s);
}

namespace {
bool HostOk(const RoutineState* s) {
  if (!s->host) return true;
  return s->hostTracker && s->hostTracker->object;
}

bool WaitOver(RoutineState* s, int frame) {
  if (s->waitFrame >= frame) return false;  // never in the frame the wait began
  switch (s->wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameSeconds:
      return Time::timeAsDouble() - s->waitStart + kTimeEpsilon >= s->waitSeconds;
    case WaitKind::RealSeconds:
      return Time::unscaledTimeAsDouble() - s->waitStart + kTimeEpsilon >= s->waitSeconds;
    case WaitKind::Until: {
      // The predicate is game code: while it runs the routine counts as running, so that a stop
      // it causes (of this routine or of its host) only marks the routine and keeps the predicate.
      bool done = false;
      s->running = true;
      try {
        CallbackScope scope;
        done = !s->until || s->until();
      } catch (...) {
        Debug::LogCurrentException("routine wait condition");
        s->stopRequested = true;
      }
      s->running = false;
      return done && !s->stopRequested;
    }
    case WaitKind::Operation:
      return !s->operation || s->operation->isDone;
    case WaitKind::EndOfFrame:
    case WaitKind::None:
      return false;
  }
  return false;
}

void Compact() {
  Registry& r = Reg();
  if (!r.dirty || r.resumeDepth > 0) return;
  // The finished states leave `all` (the others keep their order) before any frame is destroyed:
  // a frame's locals may start or stop routines, and even compact again, while we go on.
  std::vector<std::unique_ptr<RoutineState>> dead = std::move(r.collected);
  dead.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < r.all.size(); ++i) {
    if (r.all[i]->finished) dead.push_back(std::move(r.all[i]));
    else if (kept++ != i) r.all[kept - 1] = std::move(r.all[i]);
  }
  r.all.resize(kept);
  r.dirty = false;
  for (auto& s : dead) {
    s->root = Routine{};  // destroys the coroutine frames
    *s = RoutineState{};
    r.spare.push_back(std::move(s));
  }
  dead.clear();
  if (r.collected.capacity() < dead.capacity()) r.collected = std::move(dead);
}
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && !(p.state && p.state->stopRequested)) return p.continuation;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  Debug::LogCurrentException("routine");
  if (state) state->stopRequested = true;  // ends the whole routine, not just this level
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  handle.promise().continuation = parent;
  handle.promise().state = parent.promise().state;
  return handle;
}

RoutineHandle Routines::Start(Routine routine, Behaviour* host) {
  if (!routine.valid()) return {};
  Registry& r = Reg();
  std::unique_ptr<RoutineState> owned;
  if (!r.spare.empty()) {
    owned = std::move(r.spare.back());
    r.spare.pop_back();
  } else {
    owned = std::make_unique<RoutineState>();
  }
  RoutineState* s = owned.get();
  s->id = ++r.nextId;
  s->root = std::move(routine);
  s->root.handle.promise().state = s;
  if (host && Alive(host) && host->isActiveAndEnabled()) {
    s->host = host;
    s->hostTracker = host->Tracker();
    host->routines.push_back(s->id);
  }
  r.all.push_back(std::move(owned));
  s->current = s->root.handle;
  Resume(s);
  RoutineHandle h{s->id};
  Compact();
  return h;
}

void Routines::Prepare(Behaviour* host, size_t count) {
  Registry& r = Reg();
  // States are taken from the spare list by Start and come back to it through Compact, so the
  // list's size is the number of routines that can start before a state must be made. Other
  // routines may start before the prepared ones (state changes, effects of the same frame):
  // a few more states wait for those.
  constexpr size_t kMargin = 8;
  while (r.spare.size() < count + kMargin) r.spare.push_back(std::make_unique<RoutineState>());
  if (r.all.capacity() < r.all.size() + count) r.all.reserve(std::max(r.all.size() + count, 2 * r.all.capacity()));
  if (host && host->routines.capacity() < host->routines.size() + count) host->routines.reserve(host->routines.size() + count);
}

void Routines::Stop(RoutineHandle handle) {
  if (!handle) return;
  RoutineState* s = Find(handle.id);
  if (s == nullptr || s->finished) return;
  s->stopRequested = true;
  if (!s->running) {
    Finish(s);
    Compact();
  }
}

bool Routines::IsRunning(RoutineHandle handle) {
  if (!handle) return false;
  const RoutineState* s = Find(handle.id);
  return s != nullptr && !s->finished && !s->stopRequested && HostOk(s);
}

void Routines::StopAllOf(Behaviour* host) {
  if (!host) return;
  std::vector<uint64_t> ids = std::move(host->routines);
  host->routines.clear();
  for (uint64_t id : ids) {
    RoutineState* s = Find(id);
    if (s == nullptr) continue;
    s->stopRequested = true;
    s->host = nullptr;  // its list is already cleared
    if (!s->running) Finish(s);
  }
  Compact();
}

void Routines::Update() {
  Registry& r = Reg();
  const int frame = Time::frameCount();
  // Routines started during this pass are appended and already ran their first step; their waits
  // began this frame, so they are not resumed again now.
  ++r.resumeDepth;
  for (size_t i = 0; i < r.all.size(); ++i) {
    RoutineState* s = r.all[i].get();
    if (s->finished || s->running || !s->current) continue;
    if (!HostOk(s) || s->stopRequested) {
      Routines::Finish(s);
      continue;
    }
    if (WaitOver(s, frame) && HostOk(s)) Resume(s);
    else if (s->stopRequested || !HostOk(s)) Finish(s);
  }
  --r.resumeDepth;
  Compact();
}

void Routines::UpdateEndOfFrame() {
  Registry& r = Reg();
  // Most frames no routine waits for the end of the frame: the pass over every routine is
  // skipped then (the routines finished since the last pass are still collected here, as after
  // a pass). The count starts again here; waits begun during the pass add to it, and so do the
  // waits the pass leaves for the next frame (counted twice at worst, which only costs a pass).
  if (r.endOfFrameWaits == 0) {
    Compact();
    return;
  }
  r.endOfFrameWaits = 0;
  const int frame = Time::frameCount();
  ++r.resumeDepth;
  r.inEndOfFrame = true;
  for (size_t i = 0; i < r.all.size(); ++i) {
    RoutineState* s = r.all[i].get();
    if (s->finished || s->running || !s->current || s->wait != WaitKind::EndOfFrame) continue;
    if (s->waitFrame > frame) {  // asked for during this pass: the next frame's
      ++r.endOfFrameWaits;
      continue;
    }
    if (!HostOk(s) || s->stopRequested) {
      Routines::Finish(s);
      continue;
    }
    Resume(s);
  }
  r.inEndOfFrame = false;
  --r.resumeDepth;
  Compact();
}

size_t Routines::Count() {
  size_t n = 0;
  for (auto& s : Reg().all) n += !s->finished;
  return n;
}

void Routines::Reset() {
  Registry& r = Reg();
  for (auto& s : r.all) {
    s->finished = true;
    s->host = nullptr;
  }
  r.dirty = true;
  Compact();
}


void Routines::Suspend(RoutineState* s, std::coroutine_handle<> current, WaitKind kind) {
  s->current = current;
  s->wait = kind;
  s->waitFrame = Time::frameCount();
  if (kind == WaitKind::EndOfFrame) ++Reg().endOfFrameWaits;
}

RoutineHandle StartRoutine(Routine routine, Behaviour* host) { return Routines::Start(std::move(routine), host); }
void StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
bool IsRunning(RoutineHandle handle) { return Routines::IsRunning(handle); }

void NextFrame::await_suspend(Routine::Handle h) const {
  Routines::Suspend(h.promise().state, h, WaitKind::NextFrame);
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  Routines::Suspend(s, h, WaitKind::EndOfFrame);
  // Asked for during this frame's end-of-frame pass: wait for the next frame's.
  if (Reg().inEndOfFrame) s->waitFrame = Time::frameCount() + 1;
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  Routines::Suspend(s, h, WaitKind::GameSeconds);
  s->waitStart = Time::timeAsDouble();
  s->waitSeconds = seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  Routines::Suspend(s, h, WaitKind::RealSeconds);
  s->waitStart = Time::unscaledTimeAsDouble();
  s->waitSeconds = seconds;
}
void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  Routines::Suspend(s, h, WaitKind::Until);
  s->until = std::move(pred);
}
void WaitWhile::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  Routines::Suspend(s, h, WaitKind::Until);
  s->until = [p = std::move(pred)] { return !p(); };
}
bool WaitForOperation::await_ready() const noexcept { return !op || op->isDone; }
void WaitForOperation::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  Routines::Suspend(s, h, WaitKind::Operation);
  s->operation = std::move(op);
}

}  // namespace engine

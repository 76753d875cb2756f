#include "platform/engine/Routine.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
struct Registry {
  std::vector<std::unique_ptr<RoutineState>> all;  // in start order
  std::unordered_map<uint64_t, RoutineState*> byId;
  uint64_t nextId = 0;
  int resumeDepth = 0;  // > 0 while a routine runs or a pass iterates
  bool dirty = false;
  bool inEndOfFrame = false;
};
Registry& Reg() {
  static Registry r;
  return r;
}
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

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
  std::vector<std::unique_ptr<RoutineState>> dead;
  auto it = std::stable_partition(r.all.begin(), r.all.end(),
                                  [](const std::unique_ptr<RoutineState>& s) { return !s->finished; });
  for (auto i = it; i != r.all.end(); ++i) {
    r.byId.erase((*i)->id);
    dead.push_back(std::move(*i));
  }
  r.all.erase(it, r.all.end());
  r.dirty = false;
  dead.clear();  // destroys the coroutine frames (their locals may start or stop routines)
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
  auto owned = std::make_unique<RoutineState>();
  RoutineState* s = owned.get();
  s->id = ++r.nextId;
  s->root = std::move(routine);
  s->root.handle.promise().state = s;
  if (host && Alive(host) && host->isActiveAndEnabled()) {
    s->host = host;
    s->hostTracker = host->Tracker();
    host->routines.push_back(s->id);
  }
  r.byId[s->id] = s;
  r.all.push_back(std::move(owned));
  s->current = s->root.handle;
  Resume(s);
  RoutineHandle h{s->id};
  Compact();
  return h;
}

void Routines::Stop(RoutineHandle handle) {
  if (!handle) return;
  Registry& r = Reg();
  auto it = r.byId.find(handle.id);
  if (it == r.byId.end()) return;
  RoutineState* s = it->second;
  if (s->finished) return;
  s->stopRequested = true;
  if (!s->running) {
    Finish(s);
    Compact();
  }
}

bool Routines::IsRunning(RoutineHandle handle) {
  if (!handle) return false;
  auto it = Reg().byId.find(handle.id);
  return it != Reg().byId.end() && !it->second->finished && !it->second->stopRequested &&
         HostOk(it->second);
}

void Routines::StopAllOf(Behaviour* host) {
  if (!host) return;
  std::vector<uint64_t> ids = std::move(host->routines);
  host->routines.clear();
  Registry& r = Reg();
  for (uint64_t id : ids) {
    auto it = r.byId.find(id);
    if (it == r.byId.end()) continue;
    RoutineState* s = it->second;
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
  const int frame = Time::frameCount();
  ++r.resumeDepth;
  r.inEndOfFrame = true;
  for (size_t i = 0; i < r.all.size(); ++i) {
    RoutineState* s = r.all[i].get();
    if (s->finished || s->running || !s->current || s->wait != WaitKind::EndOfFrame) continue;
    if (s->waitFrame > frame) continue;  // asked for during this pass: the next frame's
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
  r.byId.clear();
}


void Routines::Suspend(RoutineState* s, std::coroutine_handle<> current, WaitKind kind) {
  s->current = current;
  s->wait = kind;
  s->waitFrame = Time::frameCount();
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

/*
 * Moves a tween's playhead to a requested time and turns that position into writes on its target.
 * MoveTo splits a move into passes and calls Show for each: a TweenerCore eases the position and
 * applies a value, while a SequenceCore maps it to its own timeline and moves its parts through
 * ChildTo, which leads back into MoveTo. Enter has to come before the first MoveTo because it runs
 * Startup, and Finish follows with the closing callbacks. Callbacks may kill or rewind the running
 * tween, so a RunGuard is checked after them and the work unwinds once it is broken.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"

namespace tween::detail {
namespace {

/// Passes crossed in one move beyond which the playhead jumps (their callbacks are skipped).
constexpr int kMaxWraps = 1000;

// Moves a part of a sequence to its own time `local`. Returns false only when the run is broken; a
// part with nothing to do returns true so the sequence carries on.
bool ChildTo(Core* c, double local, bool withCallbacks, int64_t incr, RunGuard& g) {
  double now = c->Elapsed();
  if (local >= now) {
    if (c->complete) return true;
    if (!c->Enter(withCallbacks, g)) return false;
    // Already shown at this position, so no second OnUpdate. A part not yet entered goes on even
    // at time 0, and so does a zero-length one, which still has to complete.
    if (c->passEntered && local <= now && c->duration > 0) return true;
  } else if (!c->startupDone) {
    return true;
  }
  c->Finish(c->MoveTo(local, withCallbacks, incr, g), withCallbacks, g);
  return !g.Broken();
}

}  // namespace

// A changed epoch means the root was altered during the run, so positions held by the callers no
// longer apply.
bool RunGuard::Broken() const { return !root->alive || root->epoch != epoch; }

double Core::FullDuration() const {
  if (Endless()) return std::numeric_limits<double>::infinity();
  return duration * loops;
}

// A custom ease also gets 0 and 1 and may return other values there; if it throws, the fraction is
// used unchanged. Built-in eases are pinned to exactly 0 and 1.
float Core::EaseAt(double u) const {
  float f = static_cast<float>(u);
  if (customEase) {
    try {
      return customEase(f);
    } catch (...) {
      engine::Debug::LogCurrentException("tween ease");
      return f;
    }
  }
  if (f <= 0.0f) return 0.0f;
  if (f >= 1.0f) return 1.0f;
  return Evaluate(ease, f);
}

// How many start-to-end distances one full play leaves behind: 3 Incremental loops give 3, 2 Yoyo
// loops give 0 and 3 give 1.
int64_t Core::NetPerPlay() const {
  if (Endless()) return 1;
  switch (loopType) {
    case LoopType::Incremental:
      return loops;
    case LoopType::Yoyo:
      return loops % 2;
    default:
      return 1;
  }
}

// Distances to add to the value now. With 3 Incremental loops, own pass 1 and an incrBase of 2
// from the enclosing sequence, this is 2 * 3 + 1 = 7.
int64_t Core::IncrementFor(int64_t incrBase) const {
  const int64_t own = loopType == LoopType::Incremental ? pass : 0;
  return incrBase == 0 ? own : incrBase * NetPerPlay() + own;
}

// Until this runs, `duration` holds the speed: a distance of 10 at speed 4 becomes 2.5 seconds. A
// second call would divide by that result.
void Core::ResolveSpeed(double distance) {
  if (!speedBased || parent) return;
  if (duration <= 0) {
    engine::Debug::LogWarning("Tween: a speed-based tween needs a speed above 0; it ends at once.");
    duration = 0;
    return;
  }
  duration = distance / duration;
}

// `started` and `startupDone` are separate because a rewind may clear only the first: OnStart then
// runs again, but the captured start value stays. Both are set before the work they stand for, so
// re-entry cannot repeat it.
bool Core::Enter(bool withCallbacks, RunGuard& g) {
  if (!started) {
    started = true;
    if (withCallbacks) {
      if (parent) {
        Invoke(this, Hook::Play);
        if (g.Broken()) return false;
      }
      Invoke(this, Hook::Start);
      if (g.Broken()) return false;
    }
  }
  if (!startupDone) {
    startupDone = true;
    // A part whose Startup fails is kept, and its sequence goes on; only a root is killed.
    if (!Startup() && !parent) {
      KillCore(this, false);
      return false;
    }
  }
  return true;
}

// Moves to the absolute time `to`, counted over all passes without the delay. It runs
// OnStepComplete for inner passes only; the last one is reported as Completed and left to Finish,
// so that OnUpdate comes first.
Move Core::MoveTo(double to, bool withCallbacks, int64_t incrBase, RunGuard& g) {
  if (duration <= 0) {
    if (complete) return Move::Moved;
    if (!Show(0, 0, withCallbacks, incrBase, g)) return Move::Broken;
    passEntered = true;
    complete = true;
    return Move::Completed;
  }
  // The common case: a step forward inside the current pass.
  const double passStart = static_cast<double>(pass) * duration;
  if (passEntered && to >= passStart + passPos && to - passStart < duration - kTimeEpsilon) {
    if (!Show(passPos, to - passStart, withCallbacks, incrBase, g)) return Move::Broken;
    passPos = to - passStart;
    return Move::Moved;
  }
  double full = FullDuration();
  if (to < 0) to = 0;
  if (to > full - kTimeEpsilon) to = full;

  if (to >= Elapsed()) {
    int wraps = 0;
    for (;;) {
      if (passEntered && passPos >= duration) {
        if (IsLastPass()) {
          if (complete) return Move::Moved;
          complete = true;
          return Move::Completed;
        }
        // Landing on a boundary rests at the end of the old pass; the next pass begins only with a
        // move beyond it.
        if (to <= Elapsed() + kTimeEpsilon) return Move::Moved;
        if (++wraps > kMaxWraps) {
          // With 1-second passes, a move from 0 to 5000.5 plays passes 0 to 1000, then jumps to
          // pass 5000. A target exactly on a boundary, such as 5000, steps down to pass 4999 and
          // plays it to its end.
          auto target = static_cast<int64_t>(std::floor(to / duration));
          if (static_cast<double>(target) * duration >= to - kTimeEpsilon && target > 0) --target;
          if (!Endless()) target = std::min<int64_t>(target, loops - 1);
          BeginPass(std::max(target, pass + 1), true, incrBase);
        } else {
          BeginPass(pass + 1, false, incrBase);
        }
      }
      double start = static_cast<double>(pass) * duration;
      double local = std::min(to - start, duration);
      if (local > duration - kTimeEpsilon) local = duration;
      if (local < passPos) local = passPos;
      if (!Show(passPos, local, withCallbacks, incrBase, g)) return Move::Broken;
      passEntered = true;
      passPos = local;
      if (passPos < duration) return Move::Moved;
      if (IsLastPass()) {
        complete = true;
        return Move::Completed;
      }
      if (withCallbacks) {
        Invoke(this, Hook::StepComplete);
        if (g.Broken()) return Move::Broken;
      }
    }
  }

  // Going back reopens a completed tween, so it can complete again. Each pass is shown at its
  // start before the one before it is entered: with 2-second passes, 2.5 to 1.5 shows pass 1 at 0,
  // then pass 0 at 1.5.
  complete = false;
  for (;;) {
    if (passPos <= 0 && pass > 0 && to < Elapsed() - kTimeEpsilon) {
      pass -= 1;
      passPos = duration;
      passEntered = true;
      OnBeginPass(loopType == LoopType::Yoyo, true, incrBase);
    }
    double start = static_cast<double>(pass) * duration;
    double local = std::max(to - start, 0.0);
    if (local < kTimeEpsilon) local = 0;
    if (!Show(passPos, local, withCallbacks, incrBase, g)) return Move::Broken;
    passEntered = true;
    passPos = local;
    if (!(passPos <= 0 && pass > 0 && to < Elapsed() - kTimeEpsilon)) return Move::Moved;
  }
}

void Core::BeginPass(int64_t newPass, bool jumped, int64_t incrBase) {
  // An ordinary Yoyo turn continues from the state already on show, so the pass counts as entered.
  // After a jump that state belongs to another pass and must be rebuilt.
  bool turning = loopType == LoopType::Yoyo && !jumped;
  // Set before OnBeginPass, which derives the increment and direction from `pass`.
  pass = newPass;
  passPos = 0;
  complete = false;
  passEntered = turning;
  OnBeginPass(turning, false, incrBase);
}

void Core::Finish(Move result, bool withCallbacks, RunGuard& g) {
  if (result == Move::Broken) return;
  if (withCallbacks) {
    Invoke(this, Hook::Update);
    if (g.Broken()) return;
  }
  if (result != Move::Completed) return;
  if (withCallbacks) {
    Invoke(this, Hook::StepComplete);
    if (g.Broken()) return;
    Invoke(this, Hook::Complete);
    if (g.Broken()) return;
  }
  // Parts stay alive, since their sequence may play them again.
  if (!parent && autoKill) KillCore(this, false);
}

// Runs no callbacks and keeps `startupDone`, so captured values survive. A tween that never
// captured any writes nothing.
void Core::ResetToStart(bool forgetStarted, int64_t incrBase) {
  pass = 0;
  passPos = 0;
  passEntered = false;
  complete = false;
  forceLast = false;
  if (forgetStarted) started = false;
  if (startupDone) ShowStart(forgetStarted, incrBase);
}

// ---------------------------------------------------------------------------------------------

bool TweenerCore::Startup() {
  if (TargetDead()) return false;
  try {
    Capture();
    return true;
  } catch (...) {
    engine::Debug::LogCurrentException("tween getter");
    faulted = true;
    return false;
  }
}

bool TweenerCore::Show(double, double toPos, bool, int64_t incrBase, RunGuard&) {
  if (TargetDead()) {
    if (parent) return true;  // inert inside its sequence
    KillCore(this, false);
    return false;
  }
  if (faulted) return true;
  double u = duration > 0 ? toPos / duration : 1.0;
  // Reversed before easing, so the way back mirrors the way out: 0.5 of 2 seconds in an odd pass
  // gives 0.75.
  if (loopType == LoopType::Yoyo && pass % 2 == 1) u = 1.0 - u;
  try {
    Apply(EaseAt(u), static_cast<double>(IncrementFor(incrBase)));
  } catch (...) {
    engine::Debug::LogCurrentException("tween setter");
    faulted = true;
    if (!parent) {
      KillCore(this, false);
      return false;
    }
  }
  return true;
}

void TweenerCore::ShowStart(bool, int64_t incrBase) {
  if (faulted || TargetDead()) return;
  try {
    Apply(EaseAt(0), static_cast<double>(IncrementFor(incrBase)));
  } catch (...) {
    engine::Debug::LogCurrentException("tween setter");
    faulted = true;
  }
}

// ---------------------------------------------------------------------------------------------

double SequenceCore::InternalTime(double pos) const {
  if (duration <= 0) return 0;
  bool backward = loopType == LoopType::Yoyo && pass % 2 == 1;
  if (ease == Ease::Linear && !customEase) return backward ? duration - pos : pos;
  double u = pos / duration;
  if (backward) u = 1.0 - u;
  return static_cast<double>(EaseAt(u)) * duration;
}

bool SequenceCore::Show(double, double toPos, bool withCallbacks, int64_t incrBase, RunGuard& g) {
  return Drive(InternalTime(toPos), withCallbacks, IncrementFor(incrBase), g);
}

// Direction comes from `seqTime`, not from the pass position, because an ease can make the
// timeline run back while the pass moves forward.
bool SequenceCore::Drive(double t, bool withCallbacks, int64_t childIncr, RunGuard& g) {
  double from = seqTime;
  if (t >= from) {
    for (size_t i = 0; i < items.size(); ++i) {
      SequenceItem& it = items[i];
      if (!it.tween) {
        // Both ends of the range are inclusive, so consecutive moves share an edge; `firedSerial`
        // keeps a callback there from running twice.
        if (it.at >= from - kTimeEpsilon && it.at <= t + kTimeEpsilon && it.firedSerial != serial &&
            withCallbacks) {
          it.firedSerial = serial;
          if (it.callback) {
            engine::Guarded("tween sequence callback", [&] { it.callback(); });
            if (g.Broken()) return false;
          }
        }
        continue;
      }
      double length = it.tween->FullDuration();
      if (it.at + length < from - kTimeEpsilon || it.at > t + kTimeEpsilon) continue;
      // The clamp finishes parts the move has passed and absorbs eases that overshoot the
      // timeline.
      if (!ChildTo(it.tween, std::clamp(t - it.at, 0.0, length), withCallbacks, childIncr, g))
        return false;
    }
  } else {
    // Reverse order undoes later parts first, so where two drive the same value the earlier one
    // writes last.
    for (size_t i = items.size(); i-- > 0;) {
      SequenceItem& it = items[i];
      if (!it.tween) {
        if (it.at <= from + kTimeEpsilon && it.at >= t - kTimeEpsilon && it.firedSerial != serial &&
            withCallbacks) {
          it.firedSerial = serial;
          if (it.callback) {
            engine::Guarded("tween sequence callback", [&] { it.callback(); });
            if (g.Broken()) return false;
          }
        }
        continue;
      }
      double length = it.tween->FullDuration();
      if (it.at > from + kTimeEpsilon || it.at + length < t - kTimeEpsilon) continue;
      if (!ChildTo(it.tween, std::clamp(t - it.at, 0.0, length), withCallbacks, childIncr, g))
        return false;
    }
  }
  // Skipped when the run breaks, since a reset made by a callback may already have set `seqTime`.
  seqTime = t;
  return true;
}

void SequenceCore::ResetParts(bool forgetStarted, int64_t childIncr) {
  for (size_t i = items.size(); i-- > 0;) {
    Core* c = items[i].tween;
    if (c && (c->started || c->startupDone)) c->ResetToStart(forgetStarted, childIncr);
  }
  seqTime = 0;
  // A new serial lets every callback step fire again.
  ++serial;
}

void SequenceCore::ShowStart(bool forgetStarted, int64_t incrBase) {
  ResetParts(forgetStarted, IncrementFor(incrBase));
}

void SequenceCore::OnBeginPass(bool turning, bool atEnd, int64_t incrBase) {
  if (turning) {
    ++serial;
    // The callback at the turning point belongs to the pass just ended and must not fire again on
    // the way back.
    MarkFiredAt(seqTime);
    return;
  }
  int64_t childIncr = IncrementFor(incrBase);
  ResetParts(false, childIncr);
  double entry = InternalTime(atEnd ? duration : 0);
  // Entering away from time 0, as when stepping back into an earlier pass, silently brings the
  // parts to the state they have there.
  if (entry > 0) {
    RunGuard silent{this, epoch};
    Drive(entry, false, childIncr, silent);
    MarkFiredAt(entry);
  }
}

void SequenceCore::MarkFiredAt(double t) {
  for (SequenceItem& it : items)
    if (!it.tween && std::fabs(it.at - t) <= kTimeEpsilon) it.firedSerial = serial;
}

// A nested sequence is locked too: its parent measured its length in Place, and later parts would
// not be counted.
bool SequenceCore::Locked() const { return started || startupDone || parent != nullptr; }

void SequenceCore::Place(double at, Core* t) {
  // Has to come before FullDuration below, which would otherwise make the sequence infinitely
  // long.
  if (t->Endless()) {
    engine::Debug::LogWarning("Tween: an endless tween placed in a sequence plays once.");
    t->loops = 1;
  }
  Unlist(t);
  t->parent = this;
  // The delay is dropped, so `at` must already include it.
  t->delay = 0;
  t->delayElapsed = 0;
  t->speedBased = false;
  t->playPending = false;
  items.push_back(SequenceItem{at, t, {}, 0});
  lastInsert = at;
  // Two 1-second loops placed at 1.5 end at 3.5; a shorter part leaves the duration unchanged.
  duration = std::max(duration, at + t->FullDuration());
}

}  // namespace tween::detail

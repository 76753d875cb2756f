/*
 * Implements the public tween calls as thin layers over core objects. A handle stores only a slot
 * and a generation and looks its core up on each call, so a handle to a dead tween does nothing
 * and reads as 0 or false. Builders allocate a core, fill in its fields and turn it into a handle,
 * and settings change those fields later. Sequences collect other cores and callbacks at positions
 * in seconds, and take them only until they start or are placed themselves.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/tween/TweenKinds.h"

namespace tween {

// ---------------------------------------------------------------------------------- handles

TweenHandle::TweenHandle(detail::Core* c) : slot(c->slot), generation(detail::GenerationOf(c)) {}

// May be null, and is asked anew in each method because a tween can die between two calls.
detail::Core* TweenHandle::Live() const { return detail::Lookup(slot, generation); }

namespace {
// Finds the outermost sequence, or c itself when it is not placed; c must not be null.
const detail::Core* Root(const detail::Core* c) {
  while (c->parent) c = c->parent;
  return c;
}
}  // namespace

// A placed tween has no say of its own here: it counts as playing while its outermost sequence
// plays, even before its turn has come, until it is complete itself.
bool TweenHandle::IsPlaying() const {
  const detail::Core* c = Live();
  if (!c || c->complete) return false;
  return Root(c)->playing && !Root(c)->complete;
}

// Also false for a dead handle, so false alone does not mean that the tween is still under way.
bool TweenHandle::IsComplete() const {
  const detail::Core* c = Live();
  return c && c->complete;
}

float TweenHandle::Elapsed(bool includeLoops) const {
  const detail::Core* c = Live();
  if (!c) return 0;
  return static_cast<float>(includeLoops ? c->Elapsed() : c->passPos);
}

float TweenHandle::Duration(bool includeLoops) const {
  const detail::Core* c = Live();
  if (!c) return 0;
  return static_cast<float>(includeLoops ? c->FullDuration() : c->duration);
}

int TweenHandle::CompletedLoops() const {
  const detail::Core* c = Live();
  if (!c) return 0;
  // pass counts the passes before the current one, which is added once its end is reached. With
  // passes of 2 seconds and pass = 2, position 1.5 gives 2 and position 2 gives 3. passEntered
  // matters for a duration of 0, where position 0 already equals the end before the pass has
  // begun.
  int64_t done = c->pass + (c->passEntered && c->passPos >= c->duration ? 1 : 0);
  // Capped before narrowing, since the 64-bit count may not fit an int.
  return static_cast<int>(std::min<int64_t>(done, std::numeric_limits<int>::max()));
}

bool TweenHandle::IsNested() const {
  const detail::Core* c = Live();
  return c && c->parent;
}

void TweenHandle::Play() const {
  if (auto* c = Live()) detail::PlayCore(c);
}
void TweenHandle::Pause() const {
  if (auto* c = Live()) detail::PauseCore(c);
}
// Rewinds first and then plays, so a paused tween runs again too.
void TweenHandle::Restart(bool includeDelay) const {
  if (auto* c = Live()) {
    detail::RewindCore(c, includeDelay);
    detail::PlayCore(c);
  }
}
void TweenHandle::Rewind(bool includeDelay) const {
  if (auto* c = Live()) detail::RewindCore(c, includeDelay);
}
void TweenHandle::Complete(bool withCallbacks) const {
  if (auto* c = Live()) detail::CompleteCore(c, withCallbacks);
}
void TweenHandle::CompletePass(bool withCallbacks) const {
  if (auto* c = Live()) detail::CompleteCore(c, withCallbacks, true);
}
void TweenHandle::Kill(bool complete) const {
  if (auto* c = Live()) detail::KillCore(c, complete);
}

// ---------------------------------------------------------------------------------- settings

namespace detail {
namespace {
// Placing adds the delay to the tween's position in the sequence, so a later change would not move
// it. Returns true, after a warning, when the caller must leave the setting alone.
bool RefuseAfterPlacing(const Core* c, const char* what) {
  if (!c->parent) return false;
  engine::Debug::LogWarning(std::string("Tween: ") + what +
                            " cannot change once the tween is placed in a sequence.");
  return true;
}
}  // namespace

void SetDelay(Core* c, float v) {
  if (RefuseAfterPlacing(c, "SetDelay")) return;
  // Negative delays become 0, and so does NaN, because max keeps its first argument when the
  // comparison fails.
  c->delay = std::max(0.0f, v);
}

void SetLoops(Core* c, int loops, LoopType type) {
  if (RefuseAfterPlacing(c, "SetLoops")) return;
  // 0 becomes 1 and anything below -1 becomes -1, so the stored count is -1 or at least 1.
  c->loops = loops == 0 ? 1 : std::max(loops, -1);
  c->loopType = type;
}

void SetEase(Core* c, Ease e) {
  c->ease = e;
  // Cleared so that a function or curve set earlier does not stay beside the named ease.
  c->customEase = nullptr;
}

void SetEase(Core* c, EaseFunction e) { c->customEase = std::move(e); }

// The curve is copied into the closure, so the caller's may change or go away. Elapsed fractions
// are stretched to the time of the last key: with that key at 2, a fraction of 0.5 reads the curve
// at 1. A curve without keys uses a length of 1.
void SetEase(Core* c, const engine::AnimationCurve& curve) {
  float last = curve.keys.empty() ? 1.0f : curve.keys.back().time;
  c->customEase = [curve, last](float u) { return curve.Evaluate(u * last); };
}

void SetUpdate(Core* c, bool independent) { c->independentUpdate = independent; }
void SetAutoKill(Core* c, bool v) { c->autoKill = v; }
void SetRelative(Core* c, bool v) { c->relative = v; }
void SetSpeedBased(Core* c, bool v) {
  // Ignored without a warning for sequences and for tweens already placed.
  if (!c->parent && !c->IsSequence()) c->speedBased = v;
}
void SetTarget(Core* c, const engine::Object* target) {
  // Keeps the object's tracker instead of a pointer to the object; null removes the target.
  c->target = target ? target->Tracker() : nullptr;
}
void SetId(Core* c, std::string id) { c->id = std::move(id); }

// Assigning over a callback while it runs would destroy the closure being executed, so the new one
// waits in pendingCallbacks; if it is replaced again meanwhile, the last one wins. Each hook has
// one bit (hook 3 is 1 << 3 = 8), so the 8-bit masks have room for eight hooks.
void SetCallback(Core* c, Hook hook, TweenCallback cb) {
  const int h = static_cast<int>(hook);
  const auto bit = static_cast<uint8_t>(1u << h);
  if (c->runningHooks & bit) {  // replaced once the running call returns
    c->pendingCallbacks[h] = std::move(cb);
    c->pendingHooks |= bit;
  } else {
    c->callbacks[h] = std::move(cb);
  }
}

namespace {
template <class T, class Fn>
void FromTyped(Core* c, Fn fn) {
  if (c->started || c->parent) {
    engine::Debug::LogWarning(
        "Tween: From must be set before the tween starts or is placed in a sequence.");
    return;
  }
  // Gives null when the tween does not animate a T, and the call is then ignored silently. A dead
  // target is skipped too, before fn can run code that uses it.
  auto* typed = dynamic_cast<TypedCore<T>*>(c);
  if (!typed || c->TargetDead()) return;
  try {
    fn(typed);  // the start is fixed now; the end values are resolved when the tween starts
  } catch (...) {
    // An exception thrown by fn is logged here and does not reach the caller.
    engine::Debug::LogCurrentException("tween From");
  }
}
}  // namespace

template <class T>
void FromSwap(Core* c, bool isRelative) {
  FromTyped<T>(c, [&](TypedCore<T>* t) { t->FromSwap(isRelative); });
}

template <class T>
void FromValue(Core* c, const T& v) {
  FromTyped<T>(c, [&](TypedCore<T>* t) { t->FromValue(v); });
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here. A new value type needs a line below as well as its own MakeValue.
#define TWEEN_VALUE_TYPE(T)                   \
  template void FromSwap<T>(Core*, bool);     \
  template void FromValue<T>(Core*, const T&);
TWEEN_VALUE_TYPE(float)
TWEEN_VALUE_TYPE(int)
TWEEN_VALUE_TYPE(engine::Vector2)
TWEEN_VALUE_TYPE(engine::Vector3)
TWEEN_VALUE_TYPE(engine::Color)
#undef TWEEN_VALUE_TYPE

// ---------------------------------------------------------------------------------- builders

namespace {
// The getter is only stored, not called, so building a tween reads nothing. Negative or NaN
// durations become 0.
template <class T>
Tweener<T> Make(std::function<T()> g, std::function<void(T)> s, T end, float d) {
  auto* c = new ValueCore<T>();
  c->getter = std::move(g);
  c->setter = std::move(s);
  c->end = end;
  c->duration = std::max(0.0f, d);
  return MakeHandle<Tweener<T>>(c);
}
}  // namespace

Tweener<float> MakeValue(std::function<float()> g, std::function<void(float)> s, float end, float d) {
  return Make<float>(std::move(g), std::move(s), end, d);
}
Tweener<int> MakeValue(std::function<int()> g, std::function<void(int)> s, int end, float d) {
  return Make<int>(std::move(g), std::move(s), end, d);
}
Tweener<engine::Vector2> MakeValue(std::function<engine::Vector2()> g,
                                   std::function<void(engine::Vector2)> s, engine::Vector2 end,
                                   float d) {
  return Make<engine::Vector2>(std::move(g), std::move(s), end, d);
}
Tweener<engine::Vector3> MakeValue(std::function<engine::Vector3()> g,
                                   std::function<void(engine::Vector3)> s, engine::Vector3 end,
                                   float d) {
  return Make<engine::Vector3>(std::move(g), std::move(s), end, d);
}
Tweener<engine::Color> MakeValue(std::function<engine::Color()> g,
                                 std::function<void(engine::Color)> s, engine::Color end, float d) {
  return Make<engine::Color>(std::move(g), std::move(s), end, d);
}

}  // namespace detail

// The wait is stored as the duration, not as a delay, so Duration reports it. The callback
// occupies the StepComplete hook; setting that hook on the returned handle replaces it.
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  auto* c = new detail::CallCore();
  c->duration = std::max(0.0f, delay);
  c->independentUpdate = ignoreTimeScale;
  c->callbacks[static_cast<int>(detail::Hook::StepComplete)] = std::move(callback);
  return detail::MakeHandle<Tween>(c);
}

// ---------------------------------------------------------------------------------- sequences

Sequence Sequence::Create() { return detail::MakeHandle<Sequence>(new detail::SequenceCore()); }

namespace {
// The cast is unchecked, so c must be null or a SequenceCore. A dead handle gives null without a
// warning, and the sequence call then does nothing.
detail::SequenceCore* Editable(detail::Core* c) {
  auto* s = static_cast<detail::SequenceCore*>(c);
  if (!s) return nullptr;
  if (s->Locked()) {
    engine::Debug::LogWarning(
        "Tween: parts can only be added to a sequence before it starts or is placed.");
    return nullptr;
  }
  return s;
}

detail::Core* Placeable(detail::SequenceCore* s, const TweenHandle& t) {
  detail::Core* c = HandleAccess::Get(t);
  if (!c) {
    engine::Debug::LogWarning("Tween: a dead or empty tween cannot be placed in a sequence.");
    return nullptr;
  }
  // Refuses the sequence itself and tweens that already belong to one or have started. Cycles
  // through an outer sequence cannot arise either, since Editable has already turned away an s
  // that is placed.
  if (c == s || c->parent || c->started) {
    engine::Debug::LogWarning(
        "Tween: a tween can be placed once, in another sequence, before it starts.");
    return nullptr;
  }
  return c;
}
}  // namespace

// Starts the tween at the current end plus its own delay: after 2 seconds of content, a delay of
// 0.5 puts it at 2.5. A refused tween leaves the sequence as it was.
Sequence& Sequence::Append(const TweenHandle& t) {
  if (auto* s = Editable(Live()))
    if (auto* c = Placeable(s, t)) s->Place(s->duration + c->delay, c);
  return *this;
}

// Counts from lastInsert, the start of the latest appended step, so the tween runs beside that
// step.
Sequence& Sequence::Join(const TweenHandle& t) {
  if (auto* s = Editable(Live()))
    if (auto* c = Placeable(s, t)) s->Place(s->lastInsert + c->delay, c);
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenHandle& t) {
  if (auto* s = Editable(Live()))
    if (auto* c = Placeable(s, t)) s->Place(std::max(0.0f, atPosition) + c->delay, c);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = Editable(Live())) {
    // Must be taken before the duration grows. With 2 seconds of content and an interval of 1, a
    // following Join starts at 2 and a following Append at 3.
    s->lastInsert = s->duration;
    s->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = Editable(Live())) {
    double d = std::max(0.0f, seconds);
    // Items, duration and lastInsert all move by the same amount, so later Join and Append calls
    // still line up: items at 0 and 1 with 0.5 prepended sit at 0.5 and 1.5.
    for (auto& it : s->items) it.at += d;
    s->duration += d;
    s->lastInsert += d;
  }
  return *this;
}

namespace {
// A callback is an item with no tween and no length. It lengthens the sequence only when it lies
// past the end (at 5 in a 3-second sequence, the duration becomes 5), and it leaves lastInsert
// alone, so a later Join still lines up with the step before it.
void AddCallback(detail::SequenceCore* s, double at, TweenCallback cb) {
  s->items.push_back(detail::SequenceItem{at, nullptr, std::move(cb), 0});
  s->duration = std::max(s->duration, at);
}
}  // namespace

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  if (auto* s = Editable(Live())) AddCallback(s, s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::JoinCallback(TweenCallback callback) {
  if (auto* s = Editable(Live())) AddCallback(s, s->lastInsert, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  if (auto* s = Editable(Live()))
    AddCallback(s, std::max(0.0f, atPosition), std::move(callback));
  return *this;
}

}  // namespace tween

// ---------------------------------------------------------------------------------- punch, shake, path

namespace tween {

// Fills only the value pair, so it suits vectors that simply add up, not rotations. No target is
// set here; whatever the closures use must last as long as the tween unless the caller sets one.
Tween Punch(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            engine::Vector3 punch, float duration, int vibrato, float elasticity) {
  detail::OffsetTarget out;
  out.getValue = std::move(getter);
  out.setValue = std::move(setter);
  return detail::MakePunch(std::move(out), punch, duration, vibrato, elasticity);
}

Tween Shake(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            float duration, engine::Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  detail::OffsetTarget out;
  out.getValue = std::move(getter);
  out.setValue = std::move(setter);
  return detail::MakeShake(std::move(out), duration, strength, vibrato, randomness, fadeOut);
}

// No orientation setter is installed here, so SetLookAt has to bring one. A resolution below 1 is
// raised to 1.
PathTweener ToPath(std::function<engine::Vector3()> getter,
                   std::function<void(engine::Vector3)> setter,
                   std::vector<engine::Vector3> waypoints, float duration, PathType pathType,
                   int resolution) {
  auto* c = new detail::PathCore();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->waypoints = std::move(waypoints);
  c->duration = std::max(0.0f, duration);
  c->type = pathType;
  c->resolution = std::max(1, resolution);
  return detail::MakeHandle<PathTweener>(c);
}

PathTweener& PathTweener::SetLookAt(float lookAhead,
                                    std::function<void(engine::Quaternion)> orientation) {
  // Any other kind of tween, or a dead handle, gives null and the call is ignored.
  if (auto* c = dynamic_cast<detail::PathCore*>(Live())) {
    c->lookAhead = std::clamp(lookAhead, 0.0f, 1.0f);
    // An empty function keeps the setter already there, such as the one DOPath installs. The
    // warning below comes only when there is none and lookAhead is above 0, and the value stays
    // stored, so a later call can still supply the setter.
    if (orientation) c->orientation = std::move(orientation);
    if (!c->orientation && c->lookAhead > 0)
      engine::Debug::LogWarning("Tween: SetLookAt needs an orientation setter for this path.");
  }
  return *this;
}

}  // namespace tween

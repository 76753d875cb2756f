#pragma once
// The tweening library: values driven over time through a getter and a setter, sequences of
// tweens and callbacks, delayed calls, loops, eases, punch, shake and paths.
//
// Handles. Tween, Sequence, Tweener<T> and PathTweener are small handles to a tween that lives in
// the library. A handle goes stale when its tween is killed (by Kill, by auto-kill after it
// completes, with its target, or with the sequence it was placed in); every control and setting
// on a stale or empty handle does nothing, and the queries read "not active".
//
// Life of a tween:
//  - A new tween or sequence plays from the next update unless it is paused first (Pause).
//  - It waits its delay (once, before the first pass), then starts: OnStart runs, then a "to"
//    tween reads its start value from its getter (so OnStart may set the start value), then it
//    plays its passes (loops) and completes: OnUpdate after every update, OnStepComplete after
//    every pass, OnComplete after the last one. Then, with auto-kill (the default), it is killed:
//    OnKill runs (it runs exactly once in every tween's life, however it ends).
//  - Updates run on game time (scaled; frozen at time scale 0) unless SetUpdate(true) puts the
//    tween on real time. Manager::Update drives them; in a running World that happens in the
//    frame's tween phase.
//  - A tween with a target (SetTarget, or the object a shorthand works on) is killed when that
//    object is destroyed, before it writes to it again; tweens are also killed by target or id.
//
// Sequences. Append places a tween at the current end of the sequence plus the tween's own
// delay; Join places it where the previous Append, Join or Insert placed its tween, plus its own
// delay; Insert places it at the given time plus its delay (the delay becomes a gap inside the
// sequence). A tween placed in a sequence is driven by it: its own update type, auto-play,
// pause state, auto-kill and speed basis are ignored, controls on its handle do nothing, and it
// dies with the sequence. Its callbacks run as the sequence's playhead passes it: OnPlay and
// OnStart the first time it is reached (and again after the sequence is rewound or restarted),
// OnUpdate whenever it moves, OnStepComplete and OnComplete each time it is played to its end
// going forward, in every pass of the sequence. Callback steps run once in each pass in which the
// playhead reaches them, going either way. The sequence's duration is the latest end of its
// parts; an empty sequence completes on its first update. Parts can only be added before the
// sequence starts. An endless tween placed in a sequence plays once (with a warning).
//
// Loops: a count (1 by default; -1 plays for ever) and a type: Restart from the start, Yoyo
// (every second pass runs backwards), Incremental (every pass continues from the end of the
// previous one). A sequence that restarts puts its parts back to their start values.
//
// Controls:
//  - Play starts or resumes a paused tween (OnPlay runs each time it goes from paused to
//    playing, and before the first update of a tween that plays by itself).
//  - Pause freezes it where it is.
//  - Rewind goes back to the very start (delay included unless told otherwise): the targets take
//    their start values, the tween stays paused, no callback runs.
//  - Restart rewinds and plays.
//  - Complete jumps to the end: the rest of the current pass and the last pass are played at once
//    (with every callback they pass, or none at all with withCallbacks false) and the tween
//    completes (and is killed with auto-kill; OnKill runs either way). On an endless tween it
//    ends the current pass. A completed tween kept alive (SetAutoKill(false)) is not completed
//    again. Completing with the completion callback removed first (OnComplete(nullptr)) and
//    withCallbacks false puts the targets on their end values silently. CompletePass does the
//    same but ends at the end of the current pass, as Complete does on an endless tween.
//  - Kill ends the tween where it is, or completes it first (Kill(true)).
// Callbacks may create, control and kill any tween, the running one and its sequence included;
// the update then stops working on the tween that was changed. Each callback runs inside an
// error boundary.
//
// Speed-based tweens read their duration as a speed (units, or degrees for rotations, per
// second) and compute the duration from the distance when they start (a speed of 0 or less ends
// at once, with a warning); inside a sequence the value is taken as a duration.
//
// A getter or setter that throws is logged and stops that tween writing (a root tween is killed).
// A move that would cross more than 1000 passes in one update jumps over the passes between.
//
// From tweens: From() swaps the end value and the current value at once (the target jumps to
// the given value and tweens back to where it was); From(value) jumps to `value` and tweens to the
// end value. Relative end values (SetRelative) are added to the start value when the tween starts.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"

namespace tween {

enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

/// How a rotation travels to its end angles:
///  Fast: the shortest way (never more than 180 degrees);
///  FastBeyond360: each Euler angle from its current value (in [0, 360)) to the given one, so
///   turns of 360 degrees and more are possible;
///  WorldAxisAdd / LocalAxisAdd: the given angles are added as a rotation about the world axes
///   or the object's own axes.
enum class RotateMode : int { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

/// Linear: straight lines between the points; CatmullRom: a smooth curve through them.
enum class PathType : int { Linear = 0, CatmullRom = 1 };

using TweenCallback = std::function<void()>;
/// A custom ease: the elapsed fraction (0..1) to the eased fraction.
using EaseFunction = std::function<float(float)>;

namespace detail {
class Core;
}  // namespace detail

/// What every handle can do.
class TweenHandle {
 public:
  /// False for an empty handle and once the tween has been killed.
  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const;
  bool IsComplete() const;
  /// Seconds played (after the delay); with includeLoops false only in the current pass.
  float Elapsed(bool includeLoops = true) const;
  /// Seconds of one pass, or of all passes (infinity for endless loops); 0 for a dead handle.
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  /// True when the tween has been placed in a sequence (and so is driven by it).
  bool IsNested() const;

  void Play() const;
  void Pause() const;
  void Restart(bool includeDelay = true) const;
  void Rewind(bool includeDelay = true) const;
  void Complete(bool withCallbacks = true) const;
  /// Complete, with the current pass taken as the last one: the tween ends where this pass ends
  /// (an Incremental loop keeps the values it has reached) instead of playing the passes left.
  void CompletePass(bool withCallbacks = true) const;
  void Kill(bool complete = false) const;

  /// Same tween (two empty handles are equal).
  friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
    return a.slot == b.slot && a.generation == b.generation;
  }

 protected:
  TweenHandle() = default;
  explicit TweenHandle(detail::Core* c);
  detail::Core* Live() const;

  uint32_t slot = 0;  // 0: empty
  uint32_t generation = 0;

  friend class Sequence;
  friend struct HandleAccess;
};

/// Settings shared by every kind of tween; each returns the handle for chaining.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  Self& SetDelay(float seconds);
  /// loops: 1 plays once, -1 for ever.
  Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  Self& SetEase(Ease ease);
  Self& SetEase(EaseFunction ease);
  /// Eases by the curve, evaluated at the elapsed fraction times the time of its last key.
  Self& SetEase(const engine::AnimationCurve& curve);
  /// true: real (unscaled) time; false: game time (the default).
  Self& SetUpdate(bool isIndependentUpdate);
  /// false keeps the tween alive after it completes, so it can be rewound or restarted.
  Self& SetAutoKill(bool autoKill);
  Self& SetRelative(bool relative = true);
  Self& SetSpeedBased(bool speedBased = true);
  /// The object the tween belongs to: killed with it, and by Kill(target).
  Self& SetTarget(const engine::Object* target);
  Self& SetId(std::string id);
  Self& OnStart(TweenCallback callback);
  Self& OnPlay(TweenCallback callback);
  Self& OnUpdate(TweenCallback callback);
  Self& OnStepComplete(TweenCallback callback);
  /// A null callback removes the completion callback.
  Self& OnComplete(TweenCallback callback);
  Self& OnKill(TweenCallback callback);

 protected:
  using TweenHandle::TweenHandle;
  TweenOptions() = default;
  explicit TweenOptions(const TweenHandle& h) : TweenHandle(h) {}
  Self& self() { return static_cast<Self&>(*this); }
};

/// Any tween or sequence.
class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;
  template <class S>
  Tween(const TweenOptions<S>& other) : TweenOptions<Tween>(other) {}  // NOLINT: implicit

 private:
  friend struct HandleAccess;
  using TweenOptions<Tween>::TweenOptions;
};

/// A tween of a value of type T (float, int, Vector2, Vector3, Color) or of a rotation (Vector3
/// Euler angles).
template <class T>
class Tweener : public TweenOptions<Tweener<T>> {
 public:
  Tweener() = default;
  /// Swaps the end value and the current value now (relative: the start is the current value plus
  /// the end value); the target takes the start value at once.
  Tweener& From(bool isRelative = false);
  /// Starts from `value` (applied at once) instead of the current value.
  Tweener& From(const T& value);

 private:
  friend struct HandleAccess;
  using TweenOptions<Tweener<T>>::TweenOptions;
};

/// A tween along a path of points.
class PathTweener : public TweenOptions<PathTweener> {
 public:
  PathTweener() = default;
  /// Turns the target along the path, looking `lookAhead` (a fraction of the path) ahead; the
  /// rotation goes to `orientation`, or to the target's own rotation for the Transform form.
  PathTweener& SetLookAt(float lookAhead, std::function<void(engine::Quaternion)> orientation = {});

 private:
  friend struct HandleAccess;
  using TweenOptions<PathTweener>::TweenOptions;
};

/// A timeline of tweens, intervals and callbacks.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  /// A new, empty sequence (playing from the next update unless paused).
  static Sequence Create();

  Sequence& Append(const TweenHandle& t);
  Sequence& Join(const TweenHandle& t);
  Sequence& Insert(float atPosition, const TweenHandle& t);
  Sequence& AppendInterval(float seconds);
  /// Moves everything placed so far `seconds` later.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);
  /// A callback at the place where the previous Append, Join or Insert placed its tween.
  Sequence& JoinCallback(TweenCallback callback);
  Sequence& InsertCallback(float atPosition, TweenCallback callback);

 private:
  friend struct HandleAccess;
  using TweenOptions<Sequence>::TweenOptions;
};

/// The value types a getter/setter tween supports.
template <class T>
inline constexpr bool IsTweenValue =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, engine::Vector2> ||
    std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>;

namespace detail {
// Builders behind the templates below (one per value type).
Tweener<float> MakeValue(std::function<float()> g, std::function<void(float)> s, float end, float d);
Tweener<int> MakeValue(std::function<int()> g, std::function<void(int)> s, int end, float d);
Tweener<engine::Vector2> MakeValue(std::function<engine::Vector2()> g,
                                   std::function<void(engine::Vector2)> s, engine::Vector2 end,
                                   float d);
Tweener<engine::Vector3> MakeValue(std::function<engine::Vector3()> g,
                                   std::function<void(engine::Vector3)> s, engine::Vector3 end,
                                   float d);
Tweener<engine::Color> MakeValue(std::function<engine::Color()> g,
                                 std::function<void(engine::Color)> s, engine::Color end, float d);
}  // namespace detail

/// Tweens the value the getter reads from its current value (read when the tween starts) to
/// endValue over duration seconds, writing it through the setter. The value type is the getter's.
/// Integers are rounded to the nearest whole number (halves to even) and the last write of a
/// completed tween is the end value.
template <class Getter, class Setter>
auto To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> endValue,
        float duration) {
  using T = std::decay_t<std::invoke_result_t<Getter&>>;
  static_assert(IsTweenValue<T>, "tween::To supports float, int, Vector2, Vector3 and Color");
  return detail::MakeValue(std::function<T()>(std::move(getter)),
                           std::function<void(T)>(std::move(setter)), endValue, duration);
}

/// A punch of a 3D value: it moves from its current value toward current + punch and springs
/// back, `vibrato` swings in all, the swings past the start scaled by elasticity (0..1); it ends
/// exactly on the value it started from.
Tween Punch(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            engine::Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

/// A shake of a 3D value about its current value: `vibrato` random offsets per second, each
/// within strength on every axis, each turned at most `randomness` degrees away from the opposite
/// of the previous one, shrinking to nothing with fadeOut; it ends exactly on its start value.
/// The offsets are drawn from the engine's random generator when the shake starts.
Tween Shake(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            float duration, engine::Vector3 strength, int vibrato = 10, float randomness = 90.0f,
            bool fadeOut = true);

/// Moves a point from its current value (read when the tween starts) through the waypoints.
/// `resolution` is the number of samples per segment used to measure a curved path. Speed-based
/// paths measure their speed along the path.
PathTweener ToPath(std::function<engine::Vector3()> getter,
                   std::function<void(engine::Vector3)> setter,
                   std::vector<engine::Vector3> waypoints, float duration,
                   PathType pathType = PathType::Linear, int resolution = 10);

/// Calls `callback` once after `delay` seconds (of real time with ignoreTimeScale).
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = false);

/// Kills every tween whose target is `target` (not the tweens inside sequences), completing them
/// first when asked. Returns how many.
int Kill(const engine::Object* target, bool complete = false);
/// The same for every tween with that id.
int Kill(std::string_view id, bool complete = false);
/// Kills every tween.
int KillAll(bool complete = false);
/// True when a live tween (not inside a sequence) has that target.
bool IsTweening(const engine::Object* target);

/// For routines: `co_await tween::WaitForCompletion(t);` waits until the tween has completed or
/// has been killed (an empty handle does not wait).
engine::WaitUntil WaitForCompletion(const TweenHandle& t);

// ---------------------------------------------------------------------------------------------
// Settings on handles (thin wrappers over the library).

namespace detail {
void SetDelay(Core* c, float v);
void SetLoops(Core* c, int loops, LoopType type);
void SetEase(Core* c, Ease e);
void SetEase(Core* c, EaseFunction e);
void SetEase(Core* c, const engine::AnimationCurve& curve);
void SetUpdate(Core* c, bool independent);
void SetAutoKill(Core* c, bool v);
void SetRelative(Core* c, bool v);
void SetSpeedBased(Core* c, bool v);
void SetTarget(Core* c, const engine::Object* target);
void SetId(Core* c, std::string id);
enum class Hook : int { Start, Play, Update, StepComplete, Complete, Kill };
void SetCallback(Core* c, Hook hook, TweenCallback cb);
// Defined for the value types of IsTweenValue.
template <class T>
void FromSwap(Core* c, bool isRelative);
template <class T>
void FromValue(Core* c, const T& v);
}  // namespace detail

/// Inside the library: makes handles for tween objects and reads them back.
struct HandleAccess {
  template <class H>
  static H Make(detail::Core* c) {
    return H(c);
  }
  static detail::Core* Get(const TweenHandle& h) { return h.Live(); }
};

#define TWEEN_OPTION(call)      \
  if (auto* c = this->Live()) { \
    call;                       \
  }                             \
  return self();

template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) { TWEEN_OPTION(detail::SetDelay(c, seconds)) }
template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType loopType) {
  TWEEN_OPTION(detail::SetLoops(c, loops, loopType))
}
template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease) { TWEEN_OPTION(detail::SetEase(c, ease)) }
template <class Self>
Self& TweenOptions<Self>::SetEase(EaseFunction ease) {
  TWEEN_OPTION(detail::SetEase(c, std::move(ease)))
}
template <class Self>
Self& TweenOptions<Self>::SetEase(const engine::AnimationCurve& curve) {
  TWEEN_OPTION(detail::SetEase(c, curve))
}
template <class Self>
Self& TweenOptions<Self>::SetUpdate(bool isIndependentUpdate) {
  TWEEN_OPTION(detail::SetUpdate(c, isIndependentUpdate))
}
template <class Self>
Self& TweenOptions<Self>::SetAutoKill(bool autoKill) { TWEEN_OPTION(detail::SetAutoKill(c, autoKill)) }
template <class Self>
Self& TweenOptions<Self>::SetRelative(bool relative) { TWEEN_OPTION(detail::SetRelative(c, relative)) }
template <class Self>
Self& TweenOptions<Self>::SetSpeedBased(bool speedBased) {
  TWEEN_OPTION(detail::SetSpeedBased(c, speedBased))
}
template <class Self>
Self& TweenOptions<Self>::SetTarget(const engine::Object* target) {
  TWEEN_OPTION(detail::SetTarget(c, target))
}
template <class Self>
Self& TweenOptions<Self>::SetId(std::string id) { TWEEN_OPTION(detail::SetId(c, std::move(id))) }
template <class Self>
Self& TweenOptions<Self>::OnStart(TweenCallback cb) {
  TWEEN_OPTION(detail::SetCallback(c, detail::Hook::Start, std::move(cb)))
}
template <class Self>
Self& TweenOptions<Self>::OnPlay(TweenCallback cb) {
  TWEEN_OPTION(detail::SetCallback(c, detail::Hook::Play, std::move(cb)))
}
template <class Self>
Self& TweenOptions<Self>::OnUpdate(TweenCallback cb) {
  TWEEN_OPTION(detail::SetCallback(c, detail::Hook::Update, std::move(cb)))
}
template <class Self>
Self& TweenOptions<Self>::OnStepComplete(TweenCallback cb) {
  TWEEN_OPTION(detail::SetCallback(c, detail::Hook::StepComplete, std::move(cb)))
}
template <class Self>
Self& TweenOptions<Self>::OnComplete(TweenCallback cb) {
  TWEEN_OPTION(detail::SetCallback(c, detail::Hook::Complete, std::move(cb)))
}
template <class Self>
Self& TweenOptions<Self>::OnKill(TweenCallback cb) {
  TWEEN_OPTION(detail::SetCallback(c, detail::Hook::Kill, std::move(cb)))
}

template <class T>
Tweener<T>& Tweener<T>::From(bool isRelative) {
  if (auto* c = this->Live()) detail::FromSwap<T>(c, isRelative);
  return *this;
}
template <class T>
Tweener<T>& Tweener<T>::From(const T& value) {
  if (auto* c = this->Live()) detail::FromValue<T>(c, value);
  return *this;
}

#undef TWEEN_OPTION

}  // namespace tween

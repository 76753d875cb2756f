/*
 * Moves animators through the states of their layers and delivers what happened on the way to
 * handlers on the same object. Play and cross-fade calls all end in Request, which only records a
 * pending entry on a layer; Advance later applies it, moves the clip times on, collects enters,
 * exits and clip events, then sorts and sends them. Collecting is finished before the first
 * handler runs, so a handler can make new requests without upsetting the layer loop. Enabled
 * animators sit in one list that OnEnable and OnDisable maintain and AdvanceAll walks. That list
 * and the occurrence buffers are shared without locks.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Dispatch.h"
#include "platform/engine/animation/IAnimationEventHandler.h"
#include "platform/engine/animation/IAnimatorStateEnterHandler.h"
#include "platform/engine/animation/IAnimatorStateExitHandler.h"

namespace engine {

namespace {

// Caps how often one event of a looping state fires in a single advance, so a tiny clip length
// with a large step cannot flood the buffer. Clip time still moves by the full step.
constexpr int kMaxLoopsPerFrame = 1000;

/// What happened during one advance of one animator, to be delivered in time order.
struct Occurrence {
  enum Kind : uint8_t { Enter, Exit, Clip };
  float offset = 0;  // seconds into the frame
  int order = 0;     // order of finding, for equal offsets
  Kind kind = Clip;
  int layer = 0;
  AnimatorStateInfo info;
  // Set for Clip only. Points into the controller's own event list, so that list must stay
  // unedited until delivery ends.
  const AnimationEvent* event = nullptr;
};

struct AnimatorState_ {
  std::vector<Animator*> list;  // enabled animators, enabling order; null slots compacted after a pass
  size_t nullSlots = 0;
  // Passes of AdvanceAll under way, nested ones included.
  int running = 0;
  std::vector<std::vector<Occurrence>> buffers;  // one per nesting level of Advance
  // Delivery loops under way, which is also the index of the buffer the next Advance takes.
  size_t depth = 0;
};

AnimatorState_& A() {
  static AnimatorState_ a;
  return a;
}

}  // namespace

// Does nothing to the list when OnDisable already ran, since listIndex is then -1; otherwise it
// clears the slot that would point to a dead object.
Animator::~Animator() { OnDisable(); }

void Animator::OnEnable() {
  AnimatorState_& a = A();
  if (listIndex < 0) {
    listIndex = static_cast<int>(a.list.size());
    a.list.push_back(this);
  }
  // Every layer starts over; a request made while disabled is kept: it names the state to start in.
  if (layersOf != runtimeAnimatorController || !runtimeAnimatorController ||
      layers.size() != runtimeAnimatorController->layers.size()) {
    // The stored layers belong to another controller or have the wrong count, so requests held in
    // them cannot be carried over.
    ResetLayers();
    return;
  }
  // Only the pending fields survive. `started` falls back to false, which makes the next advance
  // enter the default state where no request waits.
  for (Layer& l : layers) {
    Layer fresh;
    fresh.pending = l.pending;
    fresh.pendingState = l.pendingState;
    fresh.pendingFade = l.pendingFade;
    fresh.pendingFixed = l.pendingFixed;
    fresh.pendingDuration = l.pendingDuration;
    fresh.pendingOffset = l.pendingOffset;
    l = fresh;
  }
}

void Animator::OnDisable() {
  AnimatorState_& a = A();
  if (listIndex >= 0) {
    size_t i = static_cast<size_t>(listIndex);
    if (i < a.list.size() && a.list[i] == this) {
      // Nulled, not erased: a pass may be walking the list by index, and erasing would shift later
      // animators away from their listIndex.
      a.list[i] = nullptr;
      ++a.nullSlots;
    }
    listIndex = -1;
  }
  // Pending requests go too, so only those made after this call reach the next enable.
  for (Layer& l : layers) l = Layer{};
}


void Animator::SetTrigger(int id) {
  // The check keeps an id in the list once, however often it is set.
  if (!GetTrigger(id)) setTriggers.push_back(id);
}

void Animator::ResetTrigger(int id) { std::erase(setTriggers, id); }

bool Animator::GetTrigger(int id) const {
  return std::find(setTriggers.begin(), setTriggers.end(), id) != setTriggers.end();
}

void Animator::ResetLayers() {
  layersOf = runtimeAnimatorController;
  size_t n = runtimeAnimatorController ? runtimeAnimatorController->layers.size() : 0;
  layers.assign(n, Layer{});
}

int Animator::layerCount() const { return runtimeAnimatorController ? static_cast<int>(runtimeAnimatorController->layers.size()) : 0; }

std::string_view Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return runtimeAnimatorController->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (runtimeAnimatorController->layers[static_cast<size_t>(i)].name == layerName) return i;
  return -1;
}

// Needs a concrete layer: -1 finds nothing here, whereas Request takes it as a search through the
// layers.
bool Animator::HasState(int layer, int hash) const {
  return runtimeAnimatorController && runtimeAnimatorController->FindState(layer, hash) >= 0;
}

// ---------------------------------------------------------------- requests

void Animator::Request(int hash, int layer, bool fade, bool fixed, float duration, float offset, std::string_view name) {
  const AnimatorController* c = runtimeAnimatorController;
  int state = -1;
  if (c && layer < 0) {
    // Lower layers are tried first and the first hit fixes `layer`. Without a hit it stays -1, and
    // the warning then names no layer.
    for (int l = 0; l < layerCount() && state < 0; ++l)
      if ((state = c->FindState(l, hash)) >= 0) layer = l;
  } else if (c) {
    state = c->FindState(layer, hash);
  }
  // Also taken without a controller, as `state` is then still -1; the lines below rely on this
  // return when they use `c`.
  if (state < 0) {
    std::string label = name.empty() ? "#" + std::to_string(hash) : std::string(name);
    Debug::LogWarning("Animator on " + (gameObject() ? gameObject()->name : std::string("?")) + ": no state " + label +
                      (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()) + ".");
    return;
  }
  // Must come before the indexing: after a controller swap the old layers may be fewer than the
  // new controller's.
  if (layersOf != runtimeAnimatorController || layers.size() != c->layers.size()) ResetLayers();
  Layer& l = layers[static_cast<size_t>(layer)];
  l.pending = true;
  l.pendingState = state;
  l.pendingFade = fade;
  l.pendingFixed = fixed;
  // A negative duration becomes 0, which Advance treats as a plain cut even for a cross-fade.
  l.pendingDuration = std::max(0.0f, duration);
  l.pendingOffset = offset;
}

// The lookup goes by hash alone; the name is passed along just for the warning text.
void Animator::Play(std::string_view name, int layer, float normalizedTime) {
  Request(StringHash(name), layer, false, false, 0, normalizedTime, name);
}
void Animator::Play(int hash, int layer, float normalizedTime) { Request(hash, layer, false, false, 0, normalizedTime, {}); }
void Animator::PlayInFixedTime(std::string_view name, int layer, float fixedTime) {
  Request(StringHash(name), layer, false, true, 0, fixedTime, name);
}
void Animator::CrossFade(std::string_view name, float duration, int layer, float offset) {
  Request(StringHash(name), layer, true, false, duration, offset, name);
}
void Animator::CrossFade(int hash, float duration, int layer, float offset) {
  Request(hash, layer, true, false, duration, offset, {});
}
void Animator::CrossFadeInFixedTime(std::string_view name, float duration, int layer, float offset) {
  Request(StringHash(name), layer, true, true, duration, offset, name);
}
void Animator::CrossFadeInFixedTime(int hash, float duration, int layer, float offset) {
  Request(hash, layer, true, true, duration, offset, {});
}

// ---------------------------------------------------------------- reading

float Animator::Rate(int layer, int state) const {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->State(layer, state) : nullptr;
  return s ? s->speed : 0.0f;
}

AnimatorStateInfo Animator::Info(int layer, int state, double time) const {
  AnimatorStateInfo info;
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->State(layer, state) : nullptr;
  // This test must come first, because ShortHash and FullHash index without range checks.
  if (!s) return info;
  info.shortNameHash = runtimeAnimatorController->ShortHash(layer, state);
  info.fullPathHash = info.nameHash = runtimeAnimatorController->FullHash(layer, state);
  info.length = s->length;
  info.speed = s->speed;
  info.speedMultiplier = s->speed * speed;
  // Time 3 on a 2 second clip gives 1.5. A clip of length 0 counts as played once instead of
  // dividing by zero.
  info.normalizedTime = s->length > 0 ? static_cast<float>(time / s->length) : 1.0f;
  info.loop = s->loop;
  return info;
}

// After a controller swap the stored indices still refer to the old one, so the answer is empty
// until a request or an advance resets the layers.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers.size() || layersOf != runtimeAnimatorController) return {};
  const Layer& l = layers[static_cast<size_t>(layer)];
  return l.current >= 0 ? Info(layer, l.current, l.time) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers.size() || layersOf != runtimeAnimatorController) return {};
  const Layer& l = layers[static_cast<size_t>(layer)];
  return l.next >= 0 ? Info(layer, l.next, l.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return false;
  return layers[static_cast<size_t>(layer)].next >= 0;
}

// ---------------------------------------------------------------- advancing

void Animator::AdvanceAll(float deltaTime) {
  AnimatorState_& a = A();
  ++a.running;
  const size_t n = a.list.size();  // animators enabled during the pass start with the next one
  for (size_t i = 0; i < n; ++i) {
    Animator* animator = a.list[i];
    if (animator && animator->isActiveAndEnabled()) animator->Advance(deltaTime);
  }
  // Only the outermost pass compacts, as an enclosing one still holds an index into the list. [a,
  // null, b] becomes [a, b] and b's listIndex drops from 2 to 1, which OnDisable needs to find its
  // slot.
  if (--a.running == 0 && a.nullSlots > 0) {
    size_t out = 0;
    for (Animator* x : a.list) {
      if (!x) continue;
      x->listIndex = static_cast<int>(out);
      a.list[out++] = x;
    }
    a.list.resize(out);
    a.nullSlots = 0;
  }
}

// On a disabled or inactive animator the layers still move on, but delivery stops at once and the
// collected occurrences are dropped.
void Animator::Advance(float deltaTime) {
  const AnimatorController* c = runtimeAnimatorController;
  if (!c) return;
  if (layersOf != c || layers.size() != c->layers.size()) ResetLayers();
  AnimatorState_& a = A();
  const size_t level = a.depth;
  if (a.buffers.size() <= level) a.buffers.emplace_back();
  // Good only until handlers run, since a nested advance can grow a.buffers and move the vectors
  // in it.
  std::vector<Occurrence>* out = &a.buffers[level];
  out->clear();
  int order = 0;
  auto report = [&](Occurrence::Kind kind, int layer, int state, double time, float offset) {
    const AnimatorState* s = c->State(layer, state);
    if (!s || !s->reporter) return;
    Occurrence o;
    o.kind = kind;
    o.offset = offset;
    o.order = order++;
    o.layer = layer;
    // A snapshot for the handlers: by delivery the layer has already moved on to the end of the
    // step.
    o.info = Info(layer, state, time);
    out->push_back(o);
  };
  // The events of `state` whose clip times lie in [t0, t1] (t0 itself only when `fresh`), at their
  // offsets into the frame (clip seconds pass `clipRate` times as fast as game seconds).
  auto fire = [&](int layer, int state, double t0, double t1, bool fresh, float clipRate) {
    const AnimatorState* s = c->State(layer, state);
    // A rate of 0 or less fires nothing, which also keeps the division in `emit` valid.
    if (!s || s->events.empty() || clipRate <= 0 || t1 < t0) return;
    const double length = s->length;
    for (const AnimationEvent& e : s->events) {
      // In a loop of 1 second an event at 1.2 fires at 1.0. A state that does not loop keeps the
      // raw time, as its clock runs on past the length.
      const double et = s->loop && length > 0 ? std::clamp(static_cast<double>(e.time), 0.0, length) : e.time;
      auto emit = [&](double at) {
        Occurrence o;
        o.kind = Occurrence::Clip;
        o.offset = static_cast<float>((at - t0) / clipRate);
        o.order = order++;
        o.layer = layer;
        o.event = &e;
        out->push_back(o);
      };
      if (!s->loop || length <= 0) {
        // t0 is left out because the previous advance ended there and included it as its t1; a
        // fresh state had no such advance.
        if ((fresh ? et >= t0 : et > t0) && et <= t1) emit(et);
        continue;
      }
      // k is the first play whose event falls in the range. With length 1, an event at 0.25 and a
      // step from 0.9 to 1.3, floor(0.65) + 1 = 1, so it fires at 1.25.
      double k = fresh ? std::ceil((t0 - et) / length) : std::floor((t0 - et) / length) + 1;
      // A start offset can be negative; the clamp keeps events from firing in plays before the
      // first.
      k = std::max(k, 0.0);
      for (int loops = 0; et + k * length <= t1 && loops < kMaxLoopsPerFrame; ++loops, ++k) emit(et + k * length);
    }
  };

  const float step = deltaTime * speed;  // animator seconds
  for (size_t li = 0; li < layers.size(); ++li) {
    const int l = static_cast<int>(li);
    Layer& L = layers[li];
    if (!L.started) {
      L.started = true;
      // A waiting request takes the default state's place, which is then neither entered nor
      // reported.
      if (!L.pending && c->DefaultState(l) >= 0) {
        L.pending = true;
        L.pendingState = c->DefaultState(l);
        L.pendingFade = false;
        L.pendingFixed = true;
        L.pendingOffset = 0;
      }
    }
    if (L.pending) {
      L.pending = false;
      const AnimatorState* target = c->State(l, L.pendingState);
      // The index may no longer exist if the controller was edited after the request; the request
      // is then dropped and the layer plays on.
      if (target) {
        // A fraction of 0.5 on a 2 second clip starts at 1 second. The fade duration below scales
        // by the target's length in the same way.
        const double offset = L.pendingFixed ? L.pendingOffset : static_cast<double>(L.pendingOffset) * target->length;
        const float duration = L.pendingFixed ? L.pendingDuration : L.pendingDuration * target->length;
        // A fade with no current state has nothing to fade from, so it becomes a cut.
        if (!L.pendingFade || duration <= 0 || L.current < 0) {
          if (L.current >= 0) report(Occurrence::Exit, l, L.current, L.time, 0);
          if (L.next >= 0) report(Occurrence::Exit, l, L.next, L.nextTime, 0);
          L.current = L.pendingState;
          L.time = offset;
          L.currentFresh = true;
          L.next = -1;
          report(Occurrence::Enter, l, L.current, L.time, 0);
        } else {
          if (L.next >= 0) {  // a fade interrupted: the state faded out ends now
            report(Occurrence::Exit, l, L.current, L.time, 0);
            // No Enter here: this state was reported when its own fade began.
            L.current = L.next;
            L.time = L.nextTime;
          }
          L.currentFresh = false;  // being faded out: it fires nothing more
          L.next = L.pendingState;
          L.nextTime = offset;
          L.nextFresh = true;
          L.fadeDuration = duration;
          L.fadeElapsed = 0;
          report(Occurrence::Enter, l, L.next, L.nextTime, 0);
        }
      }
    }
    // Comes after the request handling, so with a delta or speed of 0 states still switch and
    // report. Clip times and events wait, with the fresh flag kept; a negative step does not play
    // backwards.
    if (L.current < 0 || step <= 0) continue;
    const float rateCurrent = Rate(l, L.current);
    if (L.next < 0) {
      // Must run before L.time moves, as the range starts at the old time. The rate includes
      // `speed` because offsets are in game seconds.
      fire(l, L.current, L.time, L.time + step * rateCurrent, L.currentFresh, rateCurrent * speed);
      L.time += step * rateCurrent;
      L.currentFresh = false;
      continue;
    }
    const float rateNext = Rate(l, L.next);
    fire(l, L.next, L.nextTime, L.nextTime + step * rateNext, L.nextFresh, rateNext * speed);
    L.nextTime += step * rateNext;
    L.nextFresh = false;
    // With a fade of 0.25, 0.2 elapsed and a step of 0.1, 0.05 remains and the fade ends in this
    // frame. At speed 2 the exit's offset is 0.05 / 2 = 0.025 game seconds.
    const float remaining = L.fadeDuration - L.fadeElapsed;
    if (step < remaining) {
      L.time += step * rateCurrent;
      L.fadeElapsed += step;
      continue;
    }
    // The fade ends inside this frame: the state faded out is left there.
    report(Occurrence::Exit, l, L.current, L.time + remaining * rateCurrent, remaining / speed);
    // The incoming state already took the whole step above, so it must not be advanced or fired
    // again.
    L.current = L.next;
    L.time = L.nextTime;
    L.currentFresh = false;
    L.next = -1;
  }
  if (out->empty()) return;

  // std::sort is not stable, so `order` settles ties; at offset 0 it keeps a layer's exit ahead of
  // the enter that replaced it.
  std::sort(out->begin(), out->end(), [](const Occurrence& x, const Occurrence& y) {
    return x.offset != y.offset ? x.offset < y.offset : x.order < y.order;
  });
  // Handlers may play, disable or destroy this animator: what was found is still delivered while
  // it stays active and enabled (requests apply at the next advance).
  CallbackScope scope;
  // Raised before any handler runs, so an Advance called from one fills the next buffer and leaves
  // this one intact.
  ++a.depth;
  GameObject* g = gameObject();
  const size_t count = out->size();
  for (size_t i = 0; i < count; ++i) {
    if (IsDestroyed() || !isActiveAndEnabled()) break;
    const Occurrence o = a.buffers[level][i];  // re-read: a nested advance may grow the buffers
    switch (o.kind) {
      case Occurrence::Enter:
        Dispatch::Send<IAnimatorStateEnterHandler>(
            g, [&](IAnimatorStateEnterHandler& h) { h.OnAnimatorStateEnter(*this, o.info, o.layer); },
            "OnAnimatorStateEnter");
        break;
      case Occurrence::Exit:
        Dispatch::Send<IAnimatorStateExitHandler>(
            g, [&](IAnimatorStateExitHandler& h) { h.OnAnimatorStateExit(*this, o.info, o.layer); },
            "OnAnimatorStateExit");
        break;
      case Occurrence::Clip:
        Dispatch::Send<IAnimationEventHandler>(g, [&](IAnimationEventHandler& h) { h.OnAnimationEvent(*o.event); },
                                               "OnAnimationEvent");
        break;
    }
  }
  --a.depth;
}

}  // namespace engine

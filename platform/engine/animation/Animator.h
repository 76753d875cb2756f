#pragma once
// Plays the states of an AnimatorController, layer by layer, in game time (seconds of the frame's
// scaled delta, times `speed`). State only: no poses are computed.
//
// Requests. Play (no cross-fade), CrossFade (a duration as a fraction of the target state's clip
// length) and CrossFadeInFixedTime (seconds) take effect when the animators next advance, in the
// frame's animation phase; the last request of a layer in a frame wins. Until then the current
// state reads as before. A request names its state by name or name hash; a layer of -1 means the
// first layer that has the state. An unknown state is refused with a warning and changes nothing.
// A request always starts its state afresh (at the given offset), also when it is the state
// already playing or fading in.
//
// Cross-fades. The state faded into is "next" until the fade ends, then "current"; the state faded
// out stays current until then. A new cross-fade during one ends the state being faded out at
// once; the state that was fading in becomes the one faded out. Play ends both at once.
//
// Reports, for states that carry a reporter, go to the behaviours on the animator's own object
// (IAnimatorStateEnterHandler, IAnimatorStateExitHandler): enter at the start of the cross-fade into the state (or when it starts
// without one), exit at the end of the cross-fade out of it (or when it is ended at once). Clip
// events (IAnimationEventHandler) fire when the state's time reaches their time: during a fade for
// the state fading in, never for a state being faded out, so an interrupted clip fires no more
// events; an event exactly at the clip's end fires; a looping state fires its events on every
// loop. Within one frame everything is delivered in the order it happened in time, reports of the
// frame's request first.
//
// Enabling the animator (its first enable and every later one) starts every layer over in its
// default state, which is entered (and reported) at the next advance, unless a request made before
// then names another. Disabling it forgets the layers' states.
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/StringHash.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "Animator";

  Animator() = default;
  ~Animator() override;

  AnimatorController* runtimeAnimatorController = nullptr;
  float speed = 1;

  static constexpr int StringToHash(std::string_view name) { return StringHash(name); }

  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
  void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0);
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0);
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0);
  void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// The state being faded into (empty when not in a cross-fade).
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateNameHash) const;
  int layerCount() const;
  std::string_view GetLayerName(int layer) const;
  /// -1 when there is no such layer.
  int GetLayerIndex(std::string_view layerName) const;

  /// Trigger parameters: a set trigger stays set until reset. The controllers here have no
  /// transitions on parameters, so nothing consumes a trigger; it is state for the game and tests.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool GetTrigger(int id) const;

  /// Moves every enabled animator on by `deltaTime` seconds (the frame's animation phase).
  static void AdvanceAll(float deltaTime);
  /// Moves this animator on (tools and tests; the frame does it for every animator).
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("runtimeAnimatorController", runtimeAnimatorController);
    v("speed", speed);
  }

 private:
  struct Layer {
    int current = -1;
    double time = 0;  // clip seconds into the current state
    bool currentFresh = false;  // its events at its start time are still due
    int next = -1;
    double nextTime = 0;
    bool nextFresh = false;
    float fadeDuration = 0;  // seconds
    float fadeElapsed = 0;
    bool started = false;
    bool pending = false;
    int pendingState = -1;
    bool pendingFade = false;
    bool pendingFixed = true;  // duration and offset in seconds (else fractions of the length)
    float pendingDuration = 0;
    float pendingOffset = 0;
  };
  void Request(int hash, int layer, bool fade, bool fixed, float duration, float offset, std::string_view name);
  void ResetLayers();
  AnimatorStateInfo Info(int layer, int state, double time) const;
  float Rate(int layer, int state) const;

  std::vector<Layer> layers;
  const AnimatorController* layersOf = nullptr;
  int listIndex = -1;
  std::vector<int> setTriggers;  // ids of the triggers that are set
};

}  // namespace engine

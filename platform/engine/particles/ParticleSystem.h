#pragma once
// A particle effect as state (nothing is drawn on a headless run). Playing emits for `duration`
// seconds, again and again when looping; each particle lives `startLifetime` seconds, so the
// effect stays alive that long after emission ends. Time runs on game time, or real time with
// useUnscaledTime. The effect plays each time it is enabled when playOnAwake is set; disabling it
// stops and clears it. Play, Stop, Pause, Clear and IsAlive act on the child effects too unless
// told otherwise.
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "ParticleSystem";

  ParticleSystem() = default;
  ~ParticleSystem() override;

  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  /// Particles per second while emitting.
  float emissionRateOverTime = 10;
  bool useUnscaledTime = false;
  /// The colour and size (world units) of each particle as the window draws it.
  Color startColor = Color::white;
  float startSize = 0.3f;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  /// Removes every particle (emission goes on if playing).
  void Clear(bool withChildren = true);
  /// Emitting, or particles left (in this effect or, with children, any child effect).
  bool IsAlive(bool withChildren = true) const;

  /// Started and not stopped: emitting, or waiting for the last particles of a finished run.
  bool isPlaying() const { return state == State::Playing; }
  bool isPaused() const { return state == State::Paused; }
  bool isStopped() const { return state == State::Stopped; }
  bool isEmitting() const { return state == State::Playing && emitting; }
  /// Seconds into the current emission cycle.
  float time() const { return cycleTime; }
  /// How many times Play started this effect (for tests and tools).
  int playCount() const { return plays; }

  void OnEnable() override;
  void OnDisable() override;

  /// Moves every running effect on (called by the frame loop).
  static void AdvanceAll(float gameDelta, float realDelta);
  /// The effects that are playing or paused, in the order they started (the window draws them).
  static std::span<ParticleSystem* const> Live();
  /// Forgets every running effect (a world reset).
  static void Reset();

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("startLifetime", startLifetime);
    v("emissionRateOverTime", emissionRateOverTime);
    v("useUnscaledTime", useUnscaledTime);
    v("startColor", startColor);
    v("startSize", startSize);
  }

 private:
  enum class State : int { Stopped, Playing, Paused };
  template <class Fn>
  void ForEach(bool withChildren, Fn fn);
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Advance(float dt);
  bool AliveSelf() const;
  void Track();

  State state = State::Stopped;
  bool emitting = false;
  float cycleTime = 0;
  float particlesLeft = 0;  // seconds until the last particle dies once emission ends
  int plays = 0;
};

}  // namespace engine

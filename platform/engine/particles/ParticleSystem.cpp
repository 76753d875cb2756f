/*
 * Runs each effect as a small state machine that stands for all its particles with one number, the
 * seconds until the last of them dies. Play, Stop and Clear reach the child effects through
 * ForEach and end in Track, which keeps the shared Running list in step with the new state.
 * AdvanceAll moves on just the effects in that list, so any change that starts or ends an effect
 * has to be followed by Track.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& Running() {
  static std::vector<ParticleSystem*> list = [] {
    std::vector<ParticleSystem*> l;
    l.reserve(64);  // room for a busy scene's effects up front
    return l;
  }();
  return list;
}

}  // namespace

// The list holds plain pointers, so an effect has to leave it before its memory goes.
ParticleSystem::~ParticleSystem() { std::erase(Running(), this); }

void ParticleSystem::Track() {
  auto& list = Running();
  // A stopped effect with particles left stays listed, so that Advance can count them down; the
  // search below keeps an effect from being listed twice.
  bool running = state != State::Stopped || particlesLeft > 0;
  auto it = std::find(list.begin(), list.end(), this);
  if (running && it == list.end()) list.push_back(this);
  if (!running && it != list.end()) list.erase(it);
}

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::PlaySelf() {
  if (state == State::Paused) {
    state = State::Playing;  // resumes where it was
  } else if (state == State::Stopped || !emitting) {
    // Also reached when a finished run is still waiting for its last particles: that counts as a
    // new play. An effect already emitting keeps its cycle time and play count.
    state = State::Playing;
    emitting = true;
    cycleTime = 0;
    ++plays;
  }
  particlesLeft = startLifetime;
  Track();
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  // Refilled only when this call is what ends the emission, so a second Stop does not lengthen the
  // life of particles already dying.
  if (state != State::Stopped && emitting) particlesLeft = startLifetime;
  state = State::Stopped;
  emitting = false;
  cycleTime = 0;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particlesLeft = 0;
  Track();
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.gameObject() && p.gameObject()->activeInHierarchy()) p.PlaySelf();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [&](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.state == State::Playing) p.state = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Emission goes on in a playing or paused effect, so its countdown starts full again instead
    // of at zero.
    p.particlesLeft = p.emitting && p.state != State::Stopped ? p.startLifetime : 0;
    if (!p.emitting && p.state == State::Playing) p.state = State::Stopped;  // a finished run ends
    p.Track();
  });
}

bool ParticleSystem::AliveSelf() const {
  if (state == State::Paused) return true;
  return (state == State::Playing && emitting) || particlesLeft > 0;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren || !gameObject()) return AliveSelf();
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (p->AliveSelf()) return true;
  return false;
}

void ParticleSystem::Advance(float dt) {
  if (state == State::Paused) return;
  if (state == State::Playing && emitting) {
    cycleTime += dt;
    particlesLeft = startLifetime;
    if (cycleTime >= duration) {
      // With duration 5, a cycle time of 5.2 wraps to 0.2 when looping and otherwise stays at 5.
      // Without the duration > 0 test, a zero duration would never leave the subtraction loop.
      if (loop && duration > 0) {
        while (cycleTime >= duration) cycleTime -= duration;
      } else {
        emitting = false;  // the run is over; it plays on until its last particles die
        cycleTime = duration;
      }
    }
    return;
  }
  // Emission has ended, by Stop or by a finished run, and the remaining particles run out here;
  // Track then drops the effect from the list.
  particlesLeft -= dt;
  if (particlesLeft <= 0) {
    particlesLeft = 0;
    if (state == State::Playing) {
      state = State::Stopped;
      cycleTime = 0;
    }
    Track();
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    // A state other than Stopped could make PlaySelf resume or carry on; this forces a new cycle.
    state = State::Stopped;
    PlaySelf();
  }
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

// Empties the list only: the effects keep their own state, and one still running is listed again
// by its next Track.
void ParticleSystem::Reset() { Running().clear(); }

std::span<ParticleSystem* const> ParticleSystem::Live() { return Running(); }

void ParticleSystem::AdvanceAll(float gameDelta, float realDelta) {
  // A snapshot: advancing one may stop others. Kept between frames, with room for as many as
  // the list itself has, so that taking it allocates nothing (the list grows where effects
  // start playing).
  static std::vector<ParticleSystem*> copy;
  if (copy.capacity() < Running().capacity()) copy.reserve(Running().capacity());
  copy = Running();
  // The live list is searched by address before each call, so an effect that left it during this
  // pass, even a destroyed one, is skipped without being read.
  for (ParticleSystem* p : copy)
    if (std::find(Running().begin(), Running().end(), p) != Running().end())
      p->Advance(p->useUnscaledTime ? realDelta : gameDelta);
}

}  // namespace engine

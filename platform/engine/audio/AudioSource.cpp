#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Playing() {
  static std::vector<AudioSource*> list;
  return list;
}
std::vector<AudioEvent>& Log() {
  static std::vector<AudioEvent> events;
  return events;
}

AudioEvent EventOf(const AudioSource& s, AudioEvent::Kind kind) {
  AudioEvent e;
  e.kind = kind;
  e.source = s.gameObject() ? s.gameObject()->Path() : std::string();
  e.clip = s.clip ? s.clip->name : std::string();
  e.group = s.outputAudioMixerGroup ? s.outputAudioMixerGroup->name : std::string();
  e.volume = s.volume;
  e.pitch = s.pitch;
  e.loop = s.loop;
  return e;
}
}  // namespace

// ---------------------------------------------------------------- mixer

const std::vector<std::unique_ptr<AudioMixerGroup>>& AudioMixer::groups() {
  bool same = groupObjects.size() == groupNames.size();
  for (size_t i = 0; same && i < groupNames.size(); ++i) same = groupObjects[i]->name == groupNames[i];
  if (!same) {
    // Keep the objects of names that stay (references to them stay good), add the new ones.
    std::vector<std::unique_ptr<AudioMixerGroup>> fresh;
    for (const std::string& n : groupNames) {
      auto it = std::find_if(groupObjects.begin(), groupObjects.end(),
                             [&](const std::unique_ptr<AudioMixerGroup>& g) { return g && g->name == n; });
      if (it != groupObjects.end()) fresh.push_back(std::move(*it));
      else fresh.push_back(std::make_unique<AudioMixerGroup>(n, this));
    }
    groupObjects = std::move(fresh);
  }
  return groupObjects;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view name) {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups())
    if (g->name == name) out.push_back(g.get());
  return out;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
  std::vector<AudioMixerGroup*> found = FindMatchingGroups(name);
  return found.empty() ? nullptr : found.front();
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  auto it = parameters.find(std::string(name));
  if (it == parameters.end()) return false;
  it->second = value;
  writes.push_back(MixerWrite{it->first, value});
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  auto it = parameters.find(std::string(name));
  if (it == parameters.end()) return false;
  value = it->second;
  return true;
}

// ---------------------------------------------------------------- listener

void AudioListener::SetVolume(float value) {
  listenerVolume = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
  AudioEvent e;
  e.kind = AudioEvent::Kind::ListenerVolume;
  e.volume = listenerVolume;
  AudioLog::Record(e);
}

void AudioListener::SetPause(bool value) {
  listenerPaused = value;
  AudioEvent e;
  e.kind = AudioEvent::Kind::ListenerPause;
  e.loop = value;
  AudioLog::Record(e);
}

void AudioListener::Reset() {
  listenerVolume = 1;
  listenerPaused = false;
}

// ---------------------------------------------------------------- source

AudioSource::~AudioSource() { std::erase(Playing(), this); }

void AudioSource::Track(bool on) {
  auto& list = Playing();
  auto it = std::find(list.begin(), list.end(), this);
  if (on && it == list.end()) list.push_back(this);
  if (!on && it != list.end()) list.erase(it);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source" +
                      (gameObject() ? " ('" + gameObject()->Path() + "')" : std::string()) + ".");
    return;
  }
  AudioEvent e = EventOf(*this, AudioEvent::Kind::Play);
  e.frame = Time::frameCount();
  AudioLog::Record(e);
  position = 0;
  paused = false;
  playing = clip && clip->length > 0;
  Track(playing);
}

void AudioSource::Stop() {
  if (playing || paused) {
    AudioEvent e = EventOf(*this, AudioEvent::Kind::Stop);
    e.frame = Time::frameCount();
    AudioLog::Record(e);
  }
  playing = false;
  paused = false;
  position = 0;
  Track(false);
}

void AudioSource::Pause() {
  if (!playing || paused) return;
  paused = true;
  AudioEvent e = EventOf(*this, AudioEvent::Kind::Pause);
  e.frame = Time::frameCount();
  AudioLog::Record(e);
}

void AudioSource::UnPause() {
  if (!playing || !paused) return;
  paused = false;
  AudioEvent e = EventOf(*this, AudioEvent::Kind::UnPause);
  e.frame = Time::frameCount();
  AudioLog::Record(e);
}

void AudioSource::SetTime(float seconds) {
  float length = clip ? clip->length : 0;
  position = std::isnan(seconds) ? 0 : Mathf::Clamp(seconds, 0.0f, length);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float dt) {
  if (!playing || paused) return;
  if (AudioListener::pause() && !ignoreListenerPause) return;
  float length = clip ? clip->length : 0;
  if (length <= 0) {
    playing = false;
    Track(false);
    return;
  }
  position += dt * Mathf::Abs(pitch);
  if (position < length) return;
  if (loop) {
    position = std::fmod(position, length);
    return;
  }
  playing = false;
  position = 0;
  Track(false);
  AudioEvent e = EventOf(*this, AudioEvent::Kind::End);
  e.frame = Time::frameCount();
  AudioLog::Record(e);
}

void AudioSource::AdvanceAll(float realDelta) {
  static std::vector<AudioSource*> copy;  // kept between frames: no allocation per frame
  copy = Playing();
  for (AudioSource* s : copy)
    if (std::find(Playing().begin(), Playing().end(), s) != Playing().end()) s->Advance(realDelta);
}

// ---------------------------------------------------------------- log

const std::vector<AudioEvent>& AudioLog::Events() { return Log(); }
void AudioLog::Record(AudioEvent e) { Log().push_back(std::move(e)); }
size_t AudioLog::Count(AudioEvent::Kind kind) {
  return static_cast<size_t>(
      std::count_if(Log().begin(), Log().end(), [&](const AudioEvent& e) { return e.kind == kind; }));
}
void AudioLog::Clear() { Log().clear(); }

void AudioSource::Reset() {
  Playing().clear();
  Log().clear();
  AudioListener::Reset();
}

}  // namespace engine

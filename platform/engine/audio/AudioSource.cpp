#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Playing() {
  static std::vector<AudioSource*> list = [] {
    std::vector<AudioSource*> l;
    l.reserve(64);  // room for a busy scene's sounds up front
    return l;
  }();
  return list;
}

/// The audio log as it is recorded: a small entry per event, whose texts (the source's path,
/// the clip's and the group's names) are kept once each in a table and named by their index.
/// Sources play under the same paths again and again (a pooled effect is made under the same
/// name each time), so recording an event finds its texts in the table and allocates nothing
/// once the table knows them. The log as tests read it (AudioEvent with its strings) is built
/// only when it is read, from the entries recorded since the last read.
struct Entry {
  AudioEvent::Kind kind = AudioEvent::Kind::Play;
  uint32_t source = 0, clip = 0, group = 0;  // indices into the text table (0: "")
  float volume = 0;
  float pitch = 0;
  bool loop = false;
  int frame = 0;
};

struct LogState {
  std::vector<Entry> entries;
  std::deque<std::string> texts;  // a deque: the strings never move, so the views below hold
  std::unordered_map<std::string_view, uint32_t> textIndex;
  std::string scratch;  // the path being put together
  std::vector<AudioEvent> events;  // what Events() returns: entries[0, events.size()) as read
  LogState() {
    entries.reserve(1024);
    textIndex.reserve(256);
    scratch.reserve(256);
    texts.emplace_back();
    textIndex.emplace(std::string_view(texts.back()), 0u);
  }
  uint32_t Intern(std::string_view text) {
    if (auto it = textIndex.find(text); it != textIndex.end()) return it->second;
    const auto id = static_cast<uint32_t>(texts.size());
    texts.emplace_back(text);
    textIndex.emplace(std::string_view(texts.back()), id);
    return id;
  }
};

LogState& Log() {
  static LogState log;
  return log;
}

/// Appends the object's path as GameObject::Path() spells it (the names from the root down,
/// joined by '/').
void AppendPath(const GameObject& g, std::string& out) {
  if (const GameObject* parent = g.parent()) {
    AppendPath(*parent, out);
    out += '/';
  }
  out += g.name;
}

void RecordOf(const AudioSource& s, AudioEvent::Kind kind) {
  LogState& log = Log();
  Entry e;
  e.kind = kind;
  if (const GameObject* g = s.gameObject()) {
    log.scratch.clear();
    AppendPath(*g, log.scratch);
    e.source = log.Intern(log.scratch);
  }
  if (s.clip) e.clip = log.Intern(s.clip->name);
  if (s.outputAudioMixerGroup) e.group = log.Intern(s.outputAudioMixerGroup->name);
  e.volume = s.volume;
  e.pitch = s.pitch;
  e.loop = s.loop;
  e.frame = Time::frameCount();
  log.entries.push_back(e);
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
  RecordOf(*this, AudioEvent::Kind::Play);
  position = 0;
  paused = false;
  playing = clip && clip->length > 0;
  Track(playing);
}

void AudioSource::Stop() {
  if (playing || paused) {
    RecordOf(*this, AudioEvent::Kind::Stop);
  }
  playing = false;
  paused = false;
  position = 0;
  Track(false);
}

void AudioSource::Pause() {
  if (!playing || paused) return;
  paused = true;
  RecordOf(*this, AudioEvent::Kind::Pause);
}

void AudioSource::UnPause() {
  if (!playing || !paused) return;
  paused = false;
  RecordOf(*this, AudioEvent::Kind::UnPause);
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
  RecordOf(*this, AudioEvent::Kind::End);
}

void AudioSource::AdvanceAll(float realDelta) {
  // A snapshot: advancing a source may stop others. Kept between frames, with room for as many
  // sources as the list itself, so that taking it allocates nothing.
  static std::vector<AudioSource*> copy;
  if (copy.capacity() < Playing().capacity()) copy.reserve(Playing().capacity());
  copy = Playing();
  for (AudioSource* s : copy)
    if (std::find(Playing().begin(), Playing().end(), s) != Playing().end()) s->Advance(realDelta);
}

// ---------------------------------------------------------------- log

const std::vector<AudioEvent>& AudioLog::Events() {
  LogState& log = Log();
  for (size_t i = log.events.size(); i < log.entries.size(); ++i) {
    const Entry& en = log.entries[i];
    AudioEvent e;
    e.kind = en.kind;
    e.source = log.texts[en.source];
    e.clip = log.texts[en.clip];
    e.group = log.texts[en.group];
    e.volume = en.volume;
    e.pitch = en.pitch;
    e.loop = en.loop;
    e.frame = en.frame;
    log.events.push_back(std::move(e));
  }
  return log.events;
}
void AudioLog::Record(AudioEvent e) {
  LogState& log = Log();
  Entry en;
  en.kind = e.kind;
  en.source = log.Intern(e.source);
  en.clip = log.Intern(e.clip);
  en.group = log.Intern(e.group);
  en.volume = e.volume;
  en.pitch = e.pitch;
  en.loop = e.loop;
  en.frame = e.frame;
  log.entries.push_back(en);
}
size_t AudioLog::Count(AudioEvent::Kind kind) {
  const std::vector<Entry>& entries = Log().entries;
  return static_cast<size_t>(
      std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.kind == kind; }));
}
void AudioLog::Clear() {
  // The text table stays: it only names texts, and keeping it keeps later records free.
  Log().entries.clear();
  Log().events.clear();
}

void AudioSource::Reset() {
  Playing().clear();
  AudioLog::Clear();
  AudioListener::Reset();
}

}  // namespace engine

#pragma once
// An audio mixer: named groups that sources route into, and exposed float parameters (volumes
// in decibels) that code sets and reads. There is no signal processing on a headless run; every
// parameter write is recorded.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DataAsset.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(std::string name, AudioMixer* mixer) : Object(std::move(name)), audioMixer(mixer) {}
  AudioMixer* audioMixer;
};

struct MixerWrite {
  std::string parameter;
  float value = 0;
};

class AudioMixer : public DataAsset {
 public:
  static constexpr std::string_view TypeName = "AudioMixer";

  /// The groups, in order (content lists their names).
  std::vector<std::string> groupNames;
  /// Exposed parameters and their current values.
  std::map<std::string, float> parameters;

  /// Groups whose name equals `name`, in order.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view name);
  AudioMixerGroup* FindGroup(std::string_view name);
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups();

  /// Sets an exposed parameter; false (and nothing changes) when there is no such parameter.
  bool SetFloat(std::string_view name, float value);
  /// Reads an exposed parameter into `value`; false when there is no such parameter.
  bool GetFloat(std::string_view name, float& value) const;

  const std::vector<MixerWrite>& Writes() const { return writes; }
  void ClearWrites() { writes.clear(); }

  template <class V>
  void Fields(V& v) {
    v("groupNames", groupNames);
    v("parameters", parameters);
  }

 private:
  std::vector<std::unique_ptr<AudioMixerGroup>> groupObjects;  // built from groupNames on use
  std::vector<MixerWrite> writes;
};

}  // namespace engine

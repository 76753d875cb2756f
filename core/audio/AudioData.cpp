/*
 * Works out a sound's pitch and picks random sounds from a set, skipping null entries.
 */
#include "core/audio/AudioData.h"

#include "platform/engine/Random.h"

namespace Audio {

float AudioData::GetPitch() const {
  switch (pitchType) {
    case PitchType::Random:
      return GetRandomPitch();
    case PitchType::Default:
      return pitch;
    case PitchType::None:
    // A number outside the enum also gives the neutral pitch of 1.
    default:
      return 1;
  }
}

float AudioData::GetRandomPitch() const { return engine::Random::Range(minPitch, maxPitch); }

int InteractionAudioData::Count() const {
  int count = 0;
  for (const AudioData* sound : Sounds) count += sound != nullptr;
  return count;
}

AudioData* InteractionAudioData::GetRandom() const {
  std::vector<AudioData*> set;
  for (AudioData* sound : Sounds)
    if (sound != nullptr) set.push_back(sound);
  if (set.empty()) return nullptr;
  // This relies on the integer Range excluding its upper bound: three sounds give indexes 0 to 2.
  return set[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(set.size())))];
}

}  // namespace Audio

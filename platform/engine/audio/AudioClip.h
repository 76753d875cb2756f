#pragma once
// A sound clip: a name and a length in seconds (there are no samples on a headless run).
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/DataAsset.h"

namespace engine {

class AudioClip : public DataAsset {
 public:
  static constexpr std::string_view TypeName = "AudioClip";

  float length = 0;
  int frequency = 44100;
  int channels = 2;

  int samples() const { return static_cast<int>(length * static_cast<float>(frequency)); }

  static std::unique_ptr<AudioClip> Create(std::string name, float lengthSeconds) {
    auto c = DataAsset::Create<AudioClip>(std::move(name));
    c->length = lengthSeconds;
    return c;
  }

  template <class V>
  void Fields(V& v) {
    v("length", length);
    v("frequency", frequency);
    v("channels", channels);
  }
};

}  // namespace engine

#pragma once
// The ear of the scene. Its volume (0..1) scales every sound and its pause stops every source
// that does not ignore it; both are global, as on a device, and recorded.
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "AudioListener";

  static float volume() { return listenerVolume; }
  /// Clamped to 0..1.
  static void SetVolume(float value);
  static bool pause() { return listenerPaused; }
  static void SetPause(bool value);
  static void Reset();

  template <class V>
  void Fields(V&) {}

 private:
  static inline float listenerVolume = 1;
  static inline bool listenerPaused = false;
};

}  // namespace engine

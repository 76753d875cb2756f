#pragma once
// The haptics plug-in: light and medium taps behind one on-flag. The flag starts on at launch,
// whatever the saved setting says; the settings panel sets it. On a desktop there is no motor, so
// every tap that would play is recorded (type, frame, real time) for tests and tools.
#include <cstddef>
#include <vector>

namespace haptics {

enum class TapType : int { Light = 1, Medium = 2 };

struct TapRecord {
  TapType type = TapType::Light;
  int frame = 0;
  float realTime = 0;
};

class Haptics {
 public:
  static void LightTap() { Play(TapType::Light); }
  static void MediumTap() { Play(TapType::Medium); }

  static bool IsEnabled() { return enabled; }
  static void SetEnabled(bool value) { enabled = value; }

  // Record of played taps (taps made while switched off are not played, so not recorded).
  static const std::vector<TapRecord>& Taps() { return taps; }
  static size_t Count(TapType type);
  static void ClearRecord() { taps.clear(); }
  /// Back to the launch state: switched on, nothing recorded.
  static void Reset();

 private:
  static void Play(TapType type);
  static inline bool enabled = true;
  static inline std::vector<TapRecord> taps;
};

}  // namespace haptics

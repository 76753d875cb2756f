#pragma once
// The device screen: size in pixels, dots per inch, the safe area (the part not covered by
// notches and system bars) and the orientation. A desktop or test run sets them; the safe area
// is the whole screen until one is set.
#include "platform/engine/Rect.h"

namespace engine {

enum class ScreenOrientation : int {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

class Screen {
 public:
  static int width() { return widthPx; }
  static int height() { return heightPx; }
  static float dpi() { return dotsPerInch; }
  static Rect safeArea() {
    return customSafeArea ? safe : Rect(0, 0, static_cast<float>(widthPx), static_cast<float>(heightPx));
  }
  static ScreenOrientation orientation() { return screenOrientation; }

  // Device, host and test control.
  static void SetResolution(int width, int height);
  static void SetDpi(float value) { dotsPerInch = value; }
  static void SetSafeArea(Rect area) {
    safe = area;
    customSafeArea = true;
  }
  /// Back to "the whole screen".
  static void ClearSafeArea() { customSafeArea = false; }
  static void SetOrientation(ScreenOrientation value) { screenOrientation = value; }
  static void Reset();

  static constexpr int DefaultWidth = 1080;
  static constexpr int DefaultHeight = 1920;
  static constexpr float DefaultDpi = 440;

 private:
  static inline int widthPx = DefaultWidth;
  static inline int heightPx = DefaultHeight;
  static inline float dotsPerInch = DefaultDpi;
  static inline Rect safe;
  static inline bool customSafeArea = false;
  static inline ScreenOrientation screenOrientation = ScreenOrientation::Portrait;
};

}  // namespace engine

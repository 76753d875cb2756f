#pragma once
// The screen's safe area (the part not covered by notches and system bars) as normalised anchors
// (0 to 1 of the screen), its bottom edge raised by the height a banner ad takes. Computed before
// the first scene loads and again at every Refresh() that finds the safe area, the screen size or
// the orientation changed. UI roots with a SafeAreaLayout take the anchors when they are created.
//
// Banner height, in pixels, from s = dpi / 160 rounded to the nearest whole number (halves to
// even) and the screen height h: h <= 400 s gives 32 s, h <= 720 s gives 64 s, h <= 896 s gives
// 72 s, taller screens 96 s. A safe area that would give a negative anchor keeps the previous
// anchors; a screen narrower or lower than one pixel computes nothing.
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/input/Screen.h"

namespace Wexlor::Helpers {

/// A screen size in pixels.
struct ScreenSize {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class SafeArea {
 public:

  /// The safe area last seen, in pixels.
  static inline engine::Rect LastSafeArea{0, 0, 0, 0};
  static inline ScreenSize LastScreenSize;
  static inline engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::Portrait;
  /// (0, 0) until the first computation.
  static inline engine::Vector2 AnchorMin{0, 0};
  static inline engine::Vector2 AnchorMax{0, 0};

  /// Start-up hook (before the first scene) and on demand: recomputes when anything changed.
  static void Refresh();
  static void CalculateSafeArea(engine::Rect r);
  static int CalculateBannerHeight();
  /// Back to the state before the first computation (tests).
  static void Reset();
};

}  // namespace Wexlor::Helpers

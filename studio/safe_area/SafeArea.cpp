/*
 * Turns the pixel safe area into the anchors kept in static fields. Refresh compares the screen's
 * current values with the last ones seen and goes on to CalculateSafeArea only on a difference.
 */
#include "studio/safe_area/SafeArea.h"

#include <cmath>

namespace Wexlor::Helpers {

void SafeArea::Refresh() {
  const engine::Rect area = engine::Screen::safeArea();
  const ScreenSize size{engine::Screen::width(), engine::Screen::height()};
  const engine::ScreenOrientation orientation = engine::Screen::orientation();
  if (area == LastSafeArea && size == LastScreenSize && orientation == LastOrientation) return;
  LastScreenSize = size;
  LastOrientation = orientation;
  CalculateSafeArea(area);
}

void SafeArea::CalculateSafeArea(engine::Rect r) {
  // Stored before the checks below, so Refresh does not retry a refused area until something
  // changes.
  LastSafeArea = r;
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  if (width < 1 || height < 1) return;
  const float banner = static_cast<float>(CalculateBannerHeight());
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const engine::Vector2 min{r.x / w, (r.y + banner) / h};
  const engine::Vector2 max{(r.x + r.width) / w, (r.y + r.height) / h};
  // A NaN from a bad safe area is refused like a negative one.
  if (!(min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0)) return;
  AnchorMin = min;
  AnchorMax = max;
}

int SafeArea::CalculateBannerHeight() {
  const float dpi = engine::Screen::dpi();
  // An unusable dpi gives s = 0; a positive height then passes all three limits and the banner
  // takes 96 * 0 = 0 pixels.
  const float ratio = std::isfinite(dpi) && dpi > 0 ? dpi / 160.0f : 0.0f;
  // Example: 400 dpi gives 2.5, rounded to 2; a height of 1600 is above 800 and 1440 but not 1792,
  // so the result is 144.
  const int s = static_cast<int>(std::nearbyint(ratio));
  const int h = engine::Screen::height();
  if (h <= 400 * s) return 32 * s;
  if (h <= 720 * s) return 64 * s;
  if (h <= 896 * s) return 72 * s;
  return 96 * s;
}

void SafeArea::Reset() {
  LastSafeArea = engine::Rect(0, 0, 0, 0);
  // No real screen is 0 by 0, so the next Refresh computes again.
  LastScreenSize = {};
  LastOrientation = engine::ScreenOrientation::Portrait;
  AnchorMin = {0, 0};
  AnchorMax = {0, 0};
}

}  // namespace Wexlor::Helpers

/*
 * Fits three optional panels to the freshly refreshed anchors; an unset panel is skipped.
 */
#include "studio/safe_area/SafeAreaVisualizer.h"

#include "studio/safe_area/SafeArea.h"

namespace Wexlor::Helpers {

void SafeAreaVisualizer::ApplySafeArea() {
  SafeArea::Refresh();
  // Spans the full width whatever the side insets: only the y anchor follows the safe area.
  if (auto* top = topPanel.Get()) top->SetAnchors({0, SafeArea::AnchorMax.y}, {1, 1});
  if (auto* safe = safeAreaPanel.Get()) safe->SetAnchors(SafeArea::AnchorMin, SafeArea::AnchorMax);
  if (auto* bottom = bottomPanel.Get()) bottom->SetAnchors({0, 0}, {1, SafeArea::AnchorMin.y});
}

}  // namespace Wexlor::Helpers

/*
 * Copies the shared anchors onto the object's own RectTransform in Awake. It does not call
 * Refresh, so SafeArea must have computed them by then; until it has, both anchors are (0, 0).
 */
#include "studio/safe_area/SafeAreaLayout.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "studio/safe_area/SafeArea.h"

namespace Wexlor::Helpers {

void SafeAreaLayout::Awake() {
  safeContent = GetComponent<engine::RectTransform>();
  ApplySafeArea();
}

void SafeAreaLayout::ApplySafeArea() {
  engine::RectTransform* rect = safeContent.Get();
  if (rect == nullptr) {
    engine::Debug::LogError("SafeAreaLayout on '" + gameObject()->Path() + "': the object is not a UI element.");
    return;
  }
  rect->SetAnchors(SafeArea::AnchorMin, SafeArea::AnchorMax);
}

}  // namespace Wexlor::Helpers

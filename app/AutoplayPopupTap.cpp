/*
 * Taps a button by screen position: the centre of its rect is hit-tested first, and the click goes
 * out at that same point only when the object hit, or one of its ancestors, carries the pop-up's
 * name.
 */
#include "app/AutoplayPopupTap.h"

#include <string>

#include "platform/engine/ui/RectTransform.h"

namespace app {

namespace {

// Starts at the hit itself and climbs; a null hit, with nothing under the point, gives false.
bool OnObjectNamed(const engine::GameObject* hit, std::string_view name) {
  for (; hit != nullptr; hit = hit->parent())
    if (hit->name == name) return true;
  return false;
}

}  // namespace

engine::ClickResult TapOnPopup(const engine::GameObject* button, std::string_view popupName) {
  engine::ClickResult result;
  engine::RectTransform* rect = button != nullptr ? engine::RectTransform::Of(button->transform()) : nullptr;
  if (rect == nullptr) {
    result.reason = "the pop-up's button is not a UI element";
    return result;
  }
  const engine::Vector2 point = engine::RectTransformUtility::ScreenCenter(rect);
  if (!OnObjectNamed(engine::EventSystem::RaycastTop(point), popupName)) {
    result.reason = "the pop-up " + std::string(popupName) + " does not take the tap there";
    return result;
  }
  return engine::EventSystem::ClickAt(point);
}

}  // namespace app

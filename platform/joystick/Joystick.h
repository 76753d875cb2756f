#pragma once
// An on-screen joystick on a UI element (it needs a graphic that catches pointer hits, such as an
// Image, on its object or under it). Pressing it and dragging moves the stick: the reading is the
// pointer's offset from the element's centre divided by the stick's reach (half the element's
// smaller side times `handleRange`), in screen pixels, at most 1 long; a reading shorter than
// `deadZone` is zero, a longer one is kept as it is (not rescaled). Only the press must land on
// the element; the drag may leave it. Releasing the pointer (after a drag or not), or disabling
// the joystick, sets the reading back to zero. `handle`, when set, is moved to show the stick;
// `content` is the canvas group holding the visuals.
//
// The readings are the axes "Horizontal" (x) and "Vertical" (y) of JoystickAxes, taken from the
// most recently enabled joystick. Tests and the autoplay bot drive it with pointer input, or set a
// reading directly with Script (kept until Release or the next drag).
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace joystick {

class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler,
                 public engine::IEndDragHandler {
 public:
  static constexpr std::string_view TypeName = "Joystick.Joystick";

  Joystick() = default;
  ~Joystick() override;

  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::RectTransform> handle;
  float handleRange = 1;
  float deadZone = 0.1f;

  float Horizontal() const { return input.x; }
  float Vertical() const { return input.y; }
  engine::Vector2 Direction() const { return input; }
  bool IsHeld() const { return held; }

  /// Sets the reading as a drag to that offset would (dead zone and length limit included).
  void Script(engine::Vector2 reading);
  /// Back to rest.
  void Release();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  /// A drag ends with the release too (the pointer-up then goes to no one).
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("handle", handle);
    v("handleRange", handleRange);
    v("deadZone", deadZone);
  }

 private:
  void MoveTo(engine::Vector2 screenPoint);
  void Set(engine::Vector2 reading);
  engine::Vector2 input;
  bool held = false;
  engine::Ref<engine::RectTransform> rect;  // its own
};

}  // namespace joystick

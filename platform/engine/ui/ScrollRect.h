#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this object's rectangle when none
// is set) along the enabled axes. Clamped and elastic movement keep the content covering the
// viewport (there is no inertia or elastic bounce on a headless run). onValueChanged carries the
// normalized position whenever the content has moved since the last frame, whoever moved it.
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static constexpr std::string_view TypeName = "ScrollRect";

  enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Event<Vector2> onValueChanged;
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;

  /// (0, 0) is the bottom-left end of the content, (1, 1) the top-right.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
  float verticalNormalizedPosition() const { return NormalizedAlong(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(value, 1); }
  Vector2 velocity() const { return Vector2::zero; }
  void StopMovement() {}
  RectTransform* viewRect() const;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
  }

 private:
  /// The content's and the viewport's rectangles in the viewport's space.
  bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
  float NormalizedAlong(int axis) const;
  void SetNormalizedAlong(float value, int axis);
  bool dragging = false;
  Vector2 lastContentPosition;
  bool hasLast = false;
};

}  // namespace engine

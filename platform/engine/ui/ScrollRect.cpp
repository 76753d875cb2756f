/*
 * Converts the content's position to a scroll fraction and back, and moves the content as the
 * pointer drags it. Measuring is done in the viewport's own space, so the getter, the setter and
 * the drag correction agree on where the edges are. Drags and setters write the content's anchored
 * position and raise no event themselves; LateUpdate finds the change by comparing with the
 * position it stored last time.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return RectTransform::Of(transform());
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
  RectTransform* c = content.Get();
  RectTransform* v = viewRect();
  if (!c || !v) return false;
  viewBounds = v->rect();
  std::array<Vector3, 4> corners = c->GetWorldCorners();
  // Starting inside out at infinity lets the first corner set both ends. All four corners are
  // needed because content rotated against the viewport can have its extremes at any of them.
  Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(-Mathf::Infinity, -Mathf::Infinity);
  for (Vector3 w : corners) {
    Vector3 p = v->InverseTransformPoint(w);
    lo = Vector2::Min(lo, Vector2(p.x, p.y));
    hi = Vector2::Max(hi, Vector2(p.x, p.y));
  }
  contentBounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  return true;
}

float ScrollRect::NormalizedAlong(int axis) const {
  Rect cb, vb;
  if (!Bounds(cb, vb)) return 0;
  float cSize = cb.size()[axis], vSize = vb.size()[axis];
  float cMin = cb.min()[axis], vMin = vb.min()[axis];
  // With nothing hidden the divisor below would be zero or negative, so the result is one of the
  // two ends.
  if (cSize <= vSize || Mathf::Approximately(cSize, vSize)) return vMin > cMin ? 1.0f : 0.0f;
  // Content 300 wide starting at -50 in a view 100 wide starting at 0 gives 50 / 200 = 0.25.
  return (vMin - cMin) / (cSize - vSize);
}

void ScrollRect::SetNormalizedAlong(float value, int axis) {
  RectTransform* c = content.Get();
  Rect cb, vb;
  if (!c || !Bounds(cb, vb) || std::isnan(value)) return;
  float hidden = cb.size()[axis] - vb.size()[axis];
  // The inverse of NormalizedAlong: with 200 hidden and the view starting at 0, a value of 0.5
  // puts the content's low edge at -100. The value is not clamped, so one outside 0..1 moves the
  // content past its ends.
  float contentMin = vb.min()[axis] - value * hidden;
  Vector2 a = c->anchoredPosition();
  float target = a[axis] + contentMin - cb.min()[axis];
  if (Mathf::Abs(a[axis] - target) > 0.01f) {
    a[axis] = target;
    c->SetAnchoredPosition(a);
  }
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedAlong(value.x, 0);
  SetNormalizedAlong(value.y, 1);
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.Get();
  RectTransform* v = viewRect();
  if (!dragging || !c || !v) return;
  // The pointer's movement in the viewport's space.
  Vector3 a = v->InverseTransformPoint(Vector3(e.position.x - e.delta.x, e.position.y - e.delta.y, 0));
  Vector3 b = v->InverseTransformPoint(Vector3(e.position.x, e.position.y, 0));
  Vector2 move(horizontal ? b.x - a.x : 0, vertical ? b.y - a.y : 0);
  Vector2 pos = c->anchoredPosition() + move;
  c->SetAnchoredPosition(pos);
  if (movementType == MovementType::Unrestricted) return;
  // Keep the content covering the viewport: shift back by how far an edge came inside.
  Rect cb, vb;
  if (!Bounds(cb, vb)) return;
  // Measured after the move has been applied, so a low edge dragged to 15 in a view starting at 0
  // gives a correction of -15.
  Vector2 fix;
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
    float cMin = cb.min()[axis], cMax = cb.max()[axis], vMin = vb.min()[axis], vMax = vb.max()[axis];
    if (cb.size()[axis] <= vb.size()[axis]) {
      fix[axis] = vMin - cMin;  // smaller than the view: stays at its low end
    } else if (cMin > vMin) {
      fix[axis] = vMin - cMin;
    } else if (cMax < vMax) {
      fix[axis] = vMax - cMax;
    }
  }
  if (fix.x != 0 || fix.y != 0) c->SetAnchoredPosition(pos + fix);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnEnable() {
  hasLast = false;
  dragging = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 now = c->anchoredPosition();
  // The first frame after OnEnable only records the position, as there is nothing to compare with.
  // The position is stored before the event is raised, so a listener that moves the content causes
  // another event next frame.
  bool moved = hasLast && (now.x != lastContentPosition.x || now.y != lastContentPosition.y);
  lastContentPosition = now;
  hasLast = true;
  if (moved) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine

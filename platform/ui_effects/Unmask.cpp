/*
 * Lays the cut-out's rectangle over a target and tests screen points against it; the raycast
 * filter turns that test round.
 */
#include "platform/ui_effects/Unmask.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace ui_effects {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

RectTransform* Unmask::rectTransform() const { return RectTransform::Of(transform()); }

void Unmask::FitTo(RectTransform* target) {
  RectTransform* self = rectTransform();
  if (!self || !target || target == self) return;
  target->SyncChain();
  self->SyncChain();
  const Vector2 half(0.5f, 0.5f);
  // With both anchors on one point the parent's size adds nothing, so sizeDelta is the size
  // itself: a 200 by 80 target gives 200 by 80.
  self->SetAnchors(half, half);
  self->SetPivot(target->pivot());
  self->SetSizeDelta(target->rect().size());
  self->SetRotation(target->rotation());
  Vector3 want = target->lossyScale();
  Vector3 parentScale = self->parent() ? self->parent()->lossyScale() : Vector3::one;
  auto ratio = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  // World scale 3 under a parent scaled 2 needs a local scale of 1.5; a zero parent scale gives 0
  // instead of dividing by it.
  self->localScale = Vector3(ratio(want.x, parentScale.x), ratio(want.y, parentScale.y), ratio(want.z, parentScale.z));
  // Set after anchors and pivot, because those change where the rectangle sits.
  self->SetPosition(target->position());
  self->SyncChain();
}

void Unmask::Fit() {
  if (RectTransform* t = fitTarget.Get()) FitTo(t);
}

bool Unmask::Contains(Vector2 screenPoint) const {
  return engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

bool UnmaskRaycastFilter::IsRaycastLocationValid(Vector2 screenPoint) const {
  Unmask* u = targetUnmask.Get();
  if (!u || !u->isActiveAndEnabled()) return true;
  return !u->Contains(screenPoint);
}

}  // namespace ui_effects

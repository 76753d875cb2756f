/*
 * Answers whether a screen point lies on a drawn element, and formats the element's state for
 * dumps. The point test runs from cheap to costly: the rectangle, then the canvas groups, then the
 * raycast filters met while walking up the parents, where the first refusal ends it.
 */
#include "platform/engine/ui/Graphic.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RaycastFilter.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 screenPoint) const {
  RectTransform* r = rectTransform();
  if (!r || !RectTransformUtility::RectangleContainsScreenPoint(r, screenPoint)) return false;
  if (!CanvasGroup::AllowsRaycasts(gameObject())) return false;
  for (const GameObject* g = gameObject(); g; g = g->parent()) {
    for (auto& c : g->AllComponents()) {
      auto* filter = detail::ComponentAs<const RaycastFilter>(c.get());
      if (!filter || c->IsDestroyed()) continue;
      // A filter component that is not a Behaviour has no enabled state, so it takes part whenever
      // it is not destroyed.
      if (c->IsBehaviour() && !static_cast<const Behaviour*>(c.get())->isActiveAndEnabled()) continue;
      if (!filter->IsRaycastLocationValid(screenPoint)) return false;
    }
    // A canvas that sorts on its own ends the walk, as it ends the drawing.
    Canvas* own = g->GetComponent<Canvas>();
    // The break comes after the component loop, so filters on that canvas's own object are still
    // asked.
    if (own && own->isActiveAndEnabled() && own->overrideSorting) break;
  }
  return true;
}

void Graphic::Describe(std::string& out) const {
  out += fmt::format("color=({:g},{:g},{:g},{:g})", color.r, color.g, color.b, color.a);
  if (!raycastTarget) out += " noRaycast";
}

void Graphic::Awake() {
  if (RectTransform* r = rectTransform()) r->SyncChain();
}

void Graphic::OnEnable() {
  if (RectTransform* r = rectTransform()) r->SyncChain();
}

}  // namespace engine

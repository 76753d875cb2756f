#include "platform/engine/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> list;
  return list;
}

bool EnabledCanvas(const Canvas* c) { return c && c->isActiveAndEnabled(); }

/// The nearest enabled canvas strictly above `g`.
Canvas* CanvasAbove(const GameObject* g) {
  for (const GameObject* p = g ? g->parent() : nullptr; p; p = p->parent())
    for (Canvas* c : p->GetComponents<Canvas>())
      if (EnabledCanvas(c)) return c;
  return nullptr;
}

void DriveRootRect(Canvas* c) {
  RectTransform* r = c->rectTransform();
  if (!r) return;
  const Vector2 zero(0, 0), one(1, 1), half(0.5f, 0.5f);
  auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  if (!same(r->anchorMin(), zero) || !same(r->anchorMax(), one)) r->SetAnchors(zero, one);
  if (!same(r->sizeDelta(), zero)) r->SetSizeDelta(zero);
  if (!same(r->pivot(), half)) r->SetPivot(half);
  if (!same(r->anchoredPosition(), zero)) r->SetAnchoredPosition(zero);
}
}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::isRootCanvas() const { return CanvasAbove(gameObject()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* up = CanvasAbove(c->gameObject())) c = up;
  return const_cast<Canvas*>(c);
}

bool Canvas::drawsOnItsOwn() const { return overrideSorting || isRootCanvas(); }

void Canvas::Awake() {
  if (!rectTransform() && gameObject()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  auto& list = Enabled();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  if (RectTransform* r = rectTransform()) r->SyncChain();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  std::vector<const GameObject*> stack{gameObject()};
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    if (!g->activeInHierarchy()) continue;
    if (g != gameObject()) {
      bool ownUnit = false;
      for (Canvas* c : g->GetComponents<Canvas>())
        if (EnabledCanvas(c) && c->overrideSorting) ownUnit = true;
      if (ownUnit) continue;
    }
    for (Graphic* gr : g->GetComponents<Graphic>())
      if (gr->isActiveAndEnabled()) out.push_back(gr);
    for (size_t i = g->childCount(); i > 0; --i) stack.push_back(g->GetChild(i - 1));
  }
  return out;
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<Canvas*> units;
  for (Canvas* c : Enabled())
    if (EnabledCanvas(c) && c->drawsOnItsOwn()) units.push_back(c);
  std::stable_sort(units.begin(), units.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return units;
}

void Canvas::Reset() { Enabled().clear(); }

void Canvas::UpdateCanvases() {
  // A copy (kept between calls): placing and layout never call out, but stay safe if they did.
  static std::vector<Canvas*> roots;
  roots.clear();
  for (Canvas* c : Enabled())
    if (EnabledCanvas(c) && c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    if (!EnabledCanvas(c)) continue;
    DriveRootRect(c);
    if (RectTransform* r = c->rectTransform()) {
      r->SyncTree();
      LayoutRebuilder::UpdateLayout(r, false);
    }
  }
}

}  // namespace engine

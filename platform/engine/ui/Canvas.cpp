#include "platform/engine/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/Screen.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {
struct CanvasState {
  std::vector<Canvas*> enabled;
  std::vector<Canvas*> roots;  // the root canvases, in the order they were enabled
  bool rootsKnown = false;     // roots is up to date (see HierarchyChanged)
  int screenWidth = -1;        // the screen size at the last update
  int screenHeight = -1;
};
CanvasState& C() {
  static CanvasState state;
  return state;
}
std::vector<Canvas*>& Enabled() { return C().enabled; }

bool EnabledCanvas(const Canvas* c) { return c && c->isActiveAndEnabled(); }

/// The nearest enabled canvas strictly above `g` (per frame: no cast, no allocation).
Canvas* CanvasAbove(const GameObject* g) {
  for (const GameObject* p = g ? g->parent() : nullptr; p; p = p->parent())
    for (auto& c : p->AllComponents())
      if (auto* canvas = detail::ComponentAs<Canvas>(c.get()); canvas && !c->IsDestroyed() && EnabledCanvas(canvas))
        return canvas;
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

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(transform()); }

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
  C().rootsKnown = false;
  if (RectTransform* r = rectTransform()) {
    r->SyncChain();
    LayoutRebuilder::SetDirty(r);  // its tree is laid out at the next update
  }
}

void Canvas::OnDisable() {
  std::erase(Enabled(), this);
  C().rootsKnown = false;
}

void Canvas::HierarchyChanged() { C().rootsKnown = false; }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  GraphicsInDrawOrder(out);
  return out;
}

void Canvas::GraphicsInDrawOrder(std::vector<Graphic*>& out) const {
  out.clear();
  // The walk's stack is kept across calls. Listing never calls out of the engine (activity and
  // enabled flags, component casts), so no second listing can start while one uses the stack.
  static std::vector<const GameObject*> stack;
  stack.clear();
  stack.push_back(gameObject());
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    if (!g->activeInHierarchy()) continue;
    // The components are read in place (GetComponents would build a list per object).
    bool ownUnit = false;
    if (g != gameObject()) {
      for (const auto& c : g->AllComponents())
        if (Canvas* canvas = detail::ComponentAs<Canvas>(c.get());
            canvas && g->Findable(*c) && EnabledCanvas(canvas) && canvas->overrideSorting)
          ownUnit = true;
    }
    if (ownUnit) continue;
    for (const auto& c : g->AllComponents())
      if (Graphic* gr = detail::ComponentAs<Graphic>(c.get()); gr && g->Findable(*c) && gr->isActiveAndEnabled())
        out.push_back(gr);
    for (size_t i = g->childCount(); i > 0; --i) stack.push_back(g->GetChild(i - 1));
  }
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<Canvas*> units;
  SortedCanvases(units);
  return units;
}

void Canvas::SortedCanvases(std::vector<Canvas*>& units) {
  units.clear();
  for (Canvas* c : Enabled())
    if (EnabledCanvas(c) && c->drawsOnItsOwn()) units.push_back(c);
  // A stable insertion sort by sortingOrder (ties keep the order they were enabled in): the
  // list is a handful of canvases, and std::stable_sort would take a buffer from the heap.
  for (size_t i = 1; i < units.size(); ++i) {
    Canvas* c = units[i];
    size_t j = i;
    for (; j > 0 && units[j - 1]->sortingOrder > c->sortingOrder; --j) units[j] = units[j - 1];
    units[j] = c;
  }
}

void Canvas::Reset() {
  C() = CanvasState{};
  LayoutRebuilder::Reset();
}

void Canvas::UpdateCanvases() {
  // Once a frame (and before a hit test). Only what was marked is laid out again
  // (LayoutRebuilder.h); with nothing marked this costs a few checks per root canvas.
  CanvasState& s = C();
  // Which enabled canvases are roots changes only when a canvas is enabled or disabled or a UI
  // element moves to another parent (HierarchyChanged); found again only then. Placing and
  // layout never call out, so nothing changes the list while it is walked.
  if (!s.rootsKnown) {
    s.roots.clear();
    for (Canvas* c : s.enabled)
      if (EnabledCanvas(c) && c->isRootCanvas()) s.roots.push_back(c);
    s.rootsKnown = true;
  }
  // A root canvas fills the screen: a new screen size changes every rectangle on it.
  const bool screenChanged = Screen::width() != s.screenWidth || Screen::height() != s.screenHeight;
  s.screenWidth = Screen::width();
  s.screenHeight = Screen::height();
  const bool positions = LayoutRebuilder::TakePositionsDirty() || screenChanged;
  for (Canvas* c : s.roots) {
    if (!EnabledCanvas(c)) continue;
    DriveRootRect(c);
    RectTransform* r = c->rectTransform();
    if (!r) continue;
    if (positions) r->SyncTree();
    if (screenChanged) LayoutRebuilder::SetDirty(r);
  }
  LayoutRebuilder::RebuildMarked();
}

}  // namespace engine

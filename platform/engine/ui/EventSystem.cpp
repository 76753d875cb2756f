/*
 * Turns mouse input into pointer events on game objects, and lets code click by path, object or
 * screen point. Hit tests go through ForEachHit, which walks canvases and their graphics from the
 * top down. ProcessFrame carries a press from frame to frame in one shared PointerState, while
 * Click and ClickAt send press, release and click at once through Deliver and leave that state
 * alone. Handlers are game code that may change the scene, so objects needed across calls are held
 * in Ref and fetched again.
 */
#include "platform/engine/ui/EventSystem.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

namespace {
// Lives from button down to button up and is replaced whole at both ends. Once a drag starts,
// `press` is emptied and `eligibleForClick` turned off, so a drag cannot end in a click.
struct PointerState {
  bool pressed = false;
  Ref<GameObject> press;  // the pressed object (pointer-down or click receiver)
  Ref<GameObject> drag;   // the drag receiver
  Vector2 pressPosition;
  Vector2 last;
  bool dragging = false;
  bool eligibleForClick = false;
};
PointerState& P() {
  static PointerState p;
  return p;
}

GameObject* TopHit(Vector2 point) {
  Canvas::UpdateCanvases();  // hit-tested against the layout as it is now
  return EventSystem::RaycastTop(point);
}

/// A working list lent to one hit test for its duration. A raycast filter is game code and may
/// start another hit test while one runs: that one borrows a list of its own, so no list is
/// shared while in use. The lists go back with their capacity, so once every depth in use has
/// grown its lists a hit test allocates nothing.
template <class T>
class Borrowed {
 public:
  Borrowed() {
    std::vector<std::vector<T>>& spare = Spare();
    if (!spare.empty()) {
      list = std::move(spare.back());
      spare.pop_back();
    }
  }
  ~Borrowed() {
    // Clearing keeps the capacity, so the next borrower gets an empty list that already has room.
    list.clear();
    Spare().push_back(std::move(list));
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  std::vector<T>& operator*() { return list; }

 private:
  static std::vector<std::vector<T>>& Spare() {
    static std::vector<std::vector<T>> spare;
    return spare;
  }
  std::vector<T> list;
};

/// Walks the hits at `point`, topmost first, calling `take(result)` for each until it returns
/// false.
template <class Take>
void ForEachHit(Vector2 point, Take take) {
  Borrowed<Canvas*> units;
  Borrowed<Graphic*> drawn;
  Canvas::SortedCanvases(*units);
  // Both lists come bottom first and are therefore walked backwards: with canvases A, B and
  // graphics 1, 2 on each, the order is B2, B1, A2, A1.
  for (size_t u = (*units).size(); u > 0; --u) {
    Canvas* canvas = (*units)[u - 1];
    canvas->GraphicsInDrawOrder(*drawn);
    for (size_t i = (*drawn).size(); i > 0; --i) {
      Graphic* g = (*drawn)[i - 1];
      // The flag is tested first, which spares graphics that are no raycast target the costlier
      // Raycast and its filters.
      if (!g->raycastTarget || !g->Raycast(point)) continue;
      if (!take(RaycastResult{g->gameObject(), g, canvas, canvas->sortingOrder})) return;
    }
  }
}

// A node counts as being in its own tree, so equal arguments give true.
bool InTree(const GameObject* node, const GameObject* root) {
  for (const GameObject* g = node; g; g = g->parent())
    if (g == root) return true;
  return false;
}

std::string Where(Vector2 p) { return fmt::format("({:g}, {:g})", p.x, p.y); }

/// Press, release and click at `point` on `top`, as the pointer would. Returns the click
/// receiver (or nullptr).
GameObject* Deliver(GameObject* top, Vector2 point) {
  PointerEventData e;
  e.pointerId = -1;
  e.position = point;
  e.pressPosition = point;
  e.pointerCurrentRaycast = top;
  e.eligibleForClick = true;
  e.clickCount = 1;
  Ref<GameObject> topRef(top);
  GameObject* downTo = nullptr;
  // The press climbs from the hit object towards the root and stops at the first object that
  // handles it.
  for (GameObject* g = top; g && !downTo; g = g->parent())
    if (EventSystem::Execute<IPointerDownHandler>(g, [&](IPointerDownHandler& h) { h.OnPointerDown(e); })) downTo = g;
  // When nothing takes the pointer-down, the click handler stands in as the pressed object, so an
  // element that handles only clicks still gets its click.
  Ref<GameObject> pressed(downTo ? downTo : EventSystem::GetEventHandler<IPointerClickHandler>(topRef.Get()));
  e.pointerPress = pressed.Get();
  if (GameObject* p = pressed.Get()) EventSystem::Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // Looked up again because the down and up handlers may have changed the objects. The click goes
  // out only if its receiver is also the pressed object: a child that takes the pointer-down under
  // a parent that takes clicks gives no click.
  GameObject* receiver = EventSystem::GetEventHandler<IPointerClickHandler>(topRef.Get());
  if (!receiver || receiver != pressed.Get()) return nullptr;
  Ref<GameObject> receiverRef(receiver);
  EventSystem::Execute<IPointerClickHandler>(receiver, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  return receiverRef.Get() ? receiverRef.Get() : receiver;
}

/// Why nothing under `point` catches it although `target` is there.
std::string ExplainNoHit(GameObject* target, Vector2 point) {
  const CanvasGroup* blocker = nullptr;
  // The first graphic that a canvas group lets hits through decides the message; the canvas and
  // the general case are considered only when there is none.
  for (Graphic* g : target->GetComponentsInChildren<Graphic>()) {
    if (!CanvasGroup::AllowsRaycasts(g->gameObject(), &blocker) && blocker)
      return fmt::format("'{}' lets hits through: canvas group on '{}' does not block raycasts", target->Path(),
                         blocker->gameObject()->Path());
  }
  if (!target->GetComponentInParent<Canvas>())
    return fmt::format("'{}' is not on a canvas", target->Path());
  return fmt::format("nothing catches the pointer at {} over '{}' (no raycast target there)", Where(point),
                     target->Path());
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<RaycastResult> hits;
  RaycastAll(screenPoint, hits);
  return hits;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
  hits.clear();
  ForEachHit(screenPoint, [&](const RaycastResult& hit) {
    hits.push_back(hit);
    return true;
  });
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
  // Stopping at the first hit leaves the graphics below it untested; testing one has no effect
  // (its rectangle, its groups and its filters' answers are only read).
  GameObject* top = nullptr;
  ForEachHit(screenPoint, [&](const RaycastResult& hit) {
    top = hit.gameObject;
    return false;
  });
  return top;
}

// Tests against the layout of the last canvas update, since unlike TopHit it does not bring the
// canvases up to date first.
bool EventSystem::IsPointerOverGameObject() {
  Vector3 p = Input::mousePosition();
  return RaycastTop(Vector2(p.x, p.y)) != nullptr;
}

ClickResult EventSystem::Click(std::string_view path) {
  GameObject* target = GameObject::Find(path);
  if (!target) {
    ClickResult r;
    r.reason = fmt::format("no active object at '{}'", path);
    return r;
  }
  return Click(target);
}

ClickResult EventSystem::Click(GameObject* target) {
  ClickResult r;
  if (!Alive(target)) {
    r.reason = "the object to click is gone";
    return r;
  }
  // Copied now because the last message is built after the handlers have run, when the target may
  // be gone.
  std::string path = target->Path();
  if (!target->activeInHierarchy()) {
    r.reason = fmt::format("'{}' is not active", path);
    return r;
  }
  auto* rect = RectTransform::Of(target->transform());
  if (!rect) {
    r.reason = fmt::format("'{}' is not a UI element", path);
    return r;
  }
  // The centre is taken from the rectangle, so pending layout has to be applied before it is
  // computed, not just before the hit test.
  Canvas::UpdateCanvases();
  Vector2 point = RectTransformUtility::ScreenCenter(rect);
  GameObject* top = TopHit(point);
  if (!top) {
    r.reason = ExplainNoHit(target, point);
    return r;
  }
  // Either direction is accepted: the hit may be a label inside the target, or the target may
  // itself be a label inside the object that was hit. Only an unrelated object counts as covering
  // it.
  if (!InTree(top, target) && !InTree(target, top)) {
    r.reason = fmt::format("'{}' is covered at {} by '{}'", path, Where(point), top->Path());
    return r;
  }
  GameObject* receiver = GetEventHandler<IPointerClickHandler>(top);
  if (!receiver) {
    r.reason = fmt::format("nothing at '{}' takes clicks", path);
    return r;
  }
  if (!InTree(receiver, target) && !InTree(target, receiver)) {
    r.reason = fmt::format("the click on '{}' goes to '{}'", path, receiver->Path());
    return r;
  }
  std::string receiverPath = receiver->Path();
  Selectable* selectable = receiver->GetComponent<Selectable>();
  bool refused = selectable && selectable->isActiveAndEnabled() && !selectable->IsInteractable();
  // A refusal is only noted here. The events are still delivered, as with a real pointer, and
  // `clicked` stays false even when a receiver is returned.
  if (refused) {
    // If the element's own flag is still true, the refusal must come from a canvas group.
    r.reason = selectable->interactable
                   ? fmt::format("'{}' is not interactable: a canvas group above it is not interactable",
                                 receiverPath)
                   : fmt::format("'{}' is not interactable", receiverPath);
  }
  r.receiver = Deliver(top, point);
  r.clicked = !refused && r.receiver != nullptr;
  if (!r.clicked && r.reason.empty()) r.reason = fmt::format("the click on '{}' was not taken", path);
  return r;
}

ClickResult EventSystem::ClickAt(Vector2 screenPoint) {
  ClickResult r;
  Canvas::UpdateCanvases();
  GameObject* top = TopHit(screenPoint);
  if (!top) {
    r.reason = fmt::format("nothing catches the pointer at {}", Where(screenPoint));
    return r;
  }
  GameObject* receiver = GetEventHandler<IPointerClickHandler>(top);
  Selectable* selectable = receiver ? receiver->GetComponent<Selectable>() : nullptr;
  bool refused = selectable && selectable->isActiveAndEnabled() && !selectable->IsInteractable();
  r.receiver = Deliver(top, screenPoint);
  r.clicked = !refused && r.receiver != nullptr;
  if (!r.clicked)
    r.reason = receiver ? fmt::format("'{}' is not interactable", receiver->Path())
                        : fmt::format("nothing at {} takes clicks ('{}' is on top)", Where(screenPoint), top->Path());
  return r;
}

void EventSystem::ProcessFrame() {
  if (!processInput) return;
  PointerState& s = P();
  Vector3 m = Input::mousePosition();
  Vector2 pos(m.x, m.y);

  PointerEventData e;
  e.pointerId = -1;
  e.position = pos;
  e.pressPosition = s.pressPosition;
  // Without a press the movement is reported as zero; otherwise it is the distance since the last
  // processed frame.
  e.delta = s.pressed ? pos - s.last : Vector2::zero;

  if (Input::GetMouseButtonDown(0)) {
    GameObject* top = TopHit(pos);
    e.pointerCurrentRaycast = top;
    e.pressPosition = pos;
    e.delta = Vector2::zero;
    e.eligibleForClick = true;
    // Starting afresh drops whatever is left of an earlier press, such as one whose release came
    // while processInput was off.
    s = PointerState{};
    s.pressed = true;
    s.pressPosition = pos;
    s.eligibleForClick = true;
    Ref<GameObject> topRef(top);
    GameObject* downTo = nullptr;
    for (GameObject* g = top; g && !downTo; g = g->parent())
      if (Execute<IPointerDownHandler>(g, [&](IPointerDownHandler& h) { h.OnPointerDown(e); })) downTo = g;
    s.press = downTo ? downTo : GetEventHandler<IPointerClickHandler>(topRef.Get());
    s.drag = GetEventHandler<IDragHandler>(topRef.Get());
  }
  // Deliberately no else: press, drag checks and release can all run in one call when the button
  // goes down and up within a frame.
  if (s.pressed) {
    e.pointerPress = s.press.Get();
    e.pointerDrag = s.drag.Get();
    e.eligibleForClick = s.eligibleForClick;
    // Measured from where the press began, not from the last frame, and the limit itself counts.
    // With the threshold of 10 set by Reset, a press at (100, 100) starts dragging at (106, 108),
    // exactly 10 away, but not at (106, 107).
    if (GameObject* d = s.drag.Get(); d && !s.dragging && (pos - s.pressPosition).magnitude() >= pixelDragThreshold) {
      e.dragging = true;
      Execute<IBeginDragHandler>(d, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
      s.dragging = true;
      if (GameObject* p = s.press.Get(); p && p != s.drag.Get())
        Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      // With the pressed object forgotten, the release below sends it neither a pointer-up nor a
      // click.
      s.press.Reset();
      s.eligibleForClick = false;
      e.pointerPress = nullptr;
      e.eligibleForClick = false;
    }
    // Also runs in the frame the drag begins, so OnBeginDrag can be followed at once by OnDrag
    // with that frame's movement.
    if (GameObject* d = s.drag.Get(); d && s.dragging && (e.delta.x != 0 || e.delta.y != 0)) {
      e.dragging = true;
      Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
    }
  }
  if (s.pressed && Input::GetMouseButtonUp(0)) {
    GameObject* top = TopHit(pos);
    e.pointerCurrentRaycast = top;
    Ref<GameObject> topRef(top);
    if (GameObject* p = s.press.Get()) Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* receiver = GetEventHandler<IPointerClickHandler>(topRef.Get());
    // The object under the pointer at release must lead to the one pressed: sliding off a button
    // before letting go cancels the click, and sliding back restores it unless a drag began.
    if (s.eligibleForClick && receiver && receiver == s.press.Get()) {
      e.clickCount = 1;
      Execute<IPointerClickHandler>(receiver, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (GameObject* d = s.drag.Get(); d && s.dragging)
      Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    s = PointerState{};
  }
  // Set on every processed frame, pressed or not, and after the resets above, which clear it; the
  // next frame's delta is measured from here.
  s.last = pos;
}

// Forgets a press in progress without sending pointer-up or end-drag events, and restores the drag
// threshold and input processing.
void EventSystem::Reset() {
  P() = PointerState{};
  pixelDragThreshold = 10;
  processInput = true;
}

}  // namespace engine

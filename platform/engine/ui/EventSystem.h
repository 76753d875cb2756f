#pragma once
// Pointer events for the UI.
//
// Hit-testing: a screen point is tested against every canvas that draws on its own, topmost
// first, and inside each against its graphics in reverse draw order (the last drawn is on top).
// A graphic is hit when it is active and enabled, a raycast target, the point lies in its
// rectangle, no enabled canvas group on it or above it has blocksRaycasts off, and every enabled
// raycast filter on it or above it accepts the point. RaycastAll reports every hit, topmost first.
//
// Delivery, from the primary pointer (mouse button 0, or the first touch) once per frame after
// input is read: on press, pointer-down goes to the first object from the topmost hit upwards that
// takes it (else that object counts as pressed when it takes clicks); moving the pressed pointer
// by pixelDragThreshold starts a drag on the first object upwards that takes drags (begin-drag,
// then drag with each movement, end-drag on release), and a drag cancels the click; on release,
// pointer-up goes to the pressed object, and a click follows when the release is over the same
// click receiver. A receiver is a component that implements the handler interface and is active
// and enabled; events reach it through the engine's one dispatch path (Dispatch).
//
// Click(path) is the programmatic click of tests and the autoplay bot: the same hit-test at the
// centre of the named object, the same delivery, and a plain reason when it cannot reach it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Dispatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct PointerEventData {
  int pointerId = -1;
  Vector2 position;
  /// Movement since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  /// The topmost object under the pointer when the event was raised (nullptr: none).
  GameObject* pointerCurrentRaycast = nullptr;
  GameObject* pointerPress = nullptr;
  GameObject* pointerDrag = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
};

struct ClickResult {
  bool clicked = false;
  /// Why the click did not reach its target (empty when it did).
  std::string reason;
  /// The object whose click handler received the click.
  GameObject* receiver = nullptr;
  explicit operator bool() const { return clicked; }
};

class EventSystem {
 public:
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  /// The same into `hits` (cleared first), which keeps its capacity: no allocation once the
  /// caller's list and the engine's working lists have grown to the UI's size.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits);
  /// The topmost hit (RaycastAll's first), found without listing the others; nullptr when none.
  static GameObject* RaycastTop(Vector2 screenPoint);
  /// True when the pointer is over a UI element that catches hits.
  static bool IsPointerOverGameObject();

  /// Clicks the centre of the live, active object at `path` ("Canvas/Menu/Play").
  static ClickResult Click(std::string_view path);
  static ClickResult Click(GameObject* target);
  /// Clicks whatever is at a screen point.
  static ClickResult ClickAt(Vector2 screenPoint);

  /// The first object from `start` upwards with an active, enabled component implementing
  /// Handler; nullptr when none.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* start) {
    return Dispatch::FindUpwards<Handler>(start);
  }
  /// Calls `fn(handler)` on every active, enabled component of `target` implementing Handler,
  /// each in an error boundary (see Dispatch). Returns whether there was one.
  template <class Handler, class Fn>
  static bool Execute(GameObject* target, Fn fn) {
    return Dispatch::Send<Handler>(target, fn, "UI event handler");
  }

  /// Pixels the pointer must move while pressed before a drag starts.
  static inline float pixelDragThreshold = 10;
  /// Pointer events from Input are delivered only while this is set.
  static inline bool processInput = true;

  /// Delivers the frame's pointer events (called by the frame loop after input is read).
  static void ProcessFrame();
  static void Reset();
};

}  // namespace engine

#include "platform/engine/input/Input.h"

#include <algorithm>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

constexpr int MouseButtons = 3;

struct DeviceEvent {
  enum Kind { MouseMove, MousePress, MouseRelease, TouchBegin, TouchMove, TouchEnd, TouchCancel, KeyPress, KeyRelease };
  Kind kind;
  int id = 0;  // button, finger or key
  Vector2 position;
};

struct InputState {
  /// Events not applied yet: queue[queueHead..]. A vector with a read index keeps its capacity,
  /// so queuing a frame's events allocates nothing once it has grown.
  std::vector<DeviceEvent> queue;
  size_t queueHead = 0;

  // Mouse as driven by mouse events.
  Vector2 mouse;
  bool mouseHeld[MouseButtons] = {};
  // Effective buttons (the first touch drives button 0).
  bool held[MouseButtons] = {};
  bool down[MouseButtons] = {};
  bool up[MouseButtons] = {};
  Vector2 pointer;

  std::vector<Touch> touches;
  std::set<int> ignoredFingers;  // began while multi-touch was off and another finger was down
  bool multiTouch = true;

  std::set<int> keysHeld, keysDown, keysUp;

  // Scratch of ReadFrame, kept between frames.
  std::vector<Vector2> before;
  std::vector<long> changed;

  InputState() {
    // Room for a few fingers and a frame's events from the start, so that the first touches of
    // a session (often in the middle of play) do not grow the lists.
    queue.reserve(32);
    touches.reserve(kFingers);
    before.reserve(kFingers);
    changed.reserve(32);
  }
  static constexpr size_t kFingers = 10;
};

InputState& S() {
  static InputState s;
  return s;
}

Touch* FindTouch(int finger) {
  for (Touch& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool Valid(int button) { return button >= 0 && button < MouseButtons; }

/// Applies one event; false when it must wait for the next frame.
bool Apply(const DeviceEvent& e, std::vector<long>& changed) {
  InputState& s = S();
  auto seen = [&](long control) { return std::find(changed.begin(), changed.end(), control) != changed.end(); };
  auto once = [&](long control) { changed.push_back(control); };
  const long mouseKey = 1L << 20, touchKey = 2L << 20, keyKey = 3L << 20;
  switch (e.kind) {
    case DeviceEvent::MouseMove:
      s.mouse = e.position;
      return true;
    case DeviceEvent::MousePress:
    case DeviceEvent::MouseRelease:
      if (seen(mouseKey + e.id)) return false;
      once(mouseKey + e.id);
      if (e.kind == DeviceEvent::MousePress) s.mouse = e.position;
      s.mouseHeld[e.id] = e.kind == DeviceEvent::MousePress;
      return true;
    case DeviceEvent::TouchBegin: {
      if (seen(touchKey + e.id)) return false;
      if (FindTouch(e.id)) return true;  // already down: ignore
      once(touchKey + e.id);
      bool othersDown = std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      });
      if (!s.multiTouch && othersDown) {
        s.ignoredFingers.insert(e.id);
        return true;
      }
      Touch t;
      t.fingerId = e.id;
      t.position = e.position;
      t.phase = TouchPhase::Began;
      s.touches.push_back(t);
      return true;
    }
    case DeviceEvent::TouchMove: {
      Touch* t = FindTouch(e.id);
      if (!t) return true;
      if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
      t->position = e.position;
      return true;
    }
    case DeviceEvent::TouchEnd:
    case DeviceEvent::TouchCancel: {
      if (s.ignoredFingers.erase(e.id)) return true;
      if (seen(touchKey + e.id)) return false;
      Touch* t = FindTouch(e.id);
      if (!t) return true;
      once(touchKey + e.id);
      t->phase = e.kind == DeviceEvent::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    }
    case DeviceEvent::KeyPress:
    case DeviceEvent::KeyRelease:
      if (seen(keyKey + e.id)) return false;
      once(keyKey + e.id);
      if (e.kind == DeviceEvent::KeyPress) {
        if (s.keysHeld.insert(e.id).second) s.keysDown.insert(e.id);
      } else if (s.keysHeld.erase(e.id)) {
        s.keysUp.insert(e.id);
      }
      return true;
  }
  return true;
}

void Queue(DeviceEvent e) { S().queue.push_back(e); }

}  // namespace

void Input::ReadFrame() {
  InputState& s = S();
  // Touches that ended last frame are gone; the others start the frame stationary.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  std::vector<Vector2>& before = s.before;
  before.clear();
  for (Touch& t : s.touches) before.push_back(t.position);
  size_t known = s.touches.size();
  s.keysDown.clear();
  s.keysUp.clear();

  s.changed.clear();
  while (s.queueHead < s.queue.size()) {
    if (!Apply(s.queue[s.queueHead], s.changed)) break;
    ++s.queueHead;
  }
  // What was applied leaves the list; what waits for the next frame moves to its front.
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(s.queueHead));
  s.queueHead = 0;

  float dt = Time::unscaledDeltaTime();
  for (size_t i = 0; i < s.touches.size(); ++i) {
    Touch& t = s.touches[i];
    if (i >= known) {
      t.deltaPosition = Vector2::zero;
      t.deltaTime = 0;
      continue;
    }
    Vector2 delta = t.position - before[i];
    t.deltaPosition = delta;
    t.deltaTime = dt;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.phase = (delta.x != 0 || delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
  }

  // The first touch drives the primary button and the pointer.
  const Touch* primary = s.touches.empty() ? nullptr : &s.touches.front();
  for (int b = 0; b < MouseButtons; ++b) {
    bool now = s.mouseHeld[b];
    if (b == 0 && primary && primary->phase != TouchPhase::Ended && primary->phase != TouchPhase::Canceled)
      now = true;
    s.down[b] = now && !s.held[b];
    s.up[b] = !now && s.held[b];
    s.held[b] = now;
  }
  // The pointer stays where the last touch left it.
  if (primary) s.mouse = primary->position;
  s.pointer = s.mouse;
}

Vector3 Input::mousePosition() { return Vector3(S().pointer.x, S().pointer.y, 0); }
bool Input::GetMouseButton(int button) { return Valid(button) && S().held[button]; }
bool Input::GetMouseButtonDown(int button) { return Valid(button) && S().down[button]; }
bool Input::GetMouseButtonUp(int button) { return Valid(button) && S().up[button]; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return Touch{};
  return S().touches[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::GetKey(KeyCode key) { return S().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(static_cast<int>(key)) > 0; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }

void Input::MoveMouse(Vector2 position) { Queue({DeviceEvent::MouseMove, 0, position}); }
void Input::PressMouse(Vector2 position, int button) {
  if (Valid(button)) Queue({DeviceEvent::MousePress, button, position});
}
void Input::ReleaseMouse(int button) {
  if (Valid(button)) Queue({DeviceEvent::MouseRelease, button, {}});
}
void Input::BeginTouch(int fingerId, Vector2 position) { Queue({DeviceEvent::TouchBegin, fingerId, position}); }
void Input::MoveTouch(int fingerId, Vector2 position) { Queue({DeviceEvent::TouchMove, fingerId, position}); }
void Input::EndTouch(int fingerId) { Queue({DeviceEvent::TouchEnd, fingerId, {}}); }
void Input::CancelTouch(int fingerId) { Queue({DeviceEvent::TouchCancel, fingerId, {}}); }
void Input::PressKey(KeyCode key) { Queue({DeviceEvent::KeyPress, static_cast<int>(key), {}}); }
void Input::ReleaseKey(KeyCode key) { Queue({DeviceEvent::KeyRelease, static_cast<int>(key), {}}); }
void Input::Tap(Vector2 position, int fingerId) {
  BeginTouch(fingerId, position);
  EndTouch(fingerId);
}
size_t Input::PendingEvents() { return S().queue.size() - S().queueHead; }

void Input::Reset() { S() = InputState{}; }

}  // namespace engine

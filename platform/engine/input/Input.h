#pragma once
// Pointer, touch and key input, read once per frame at the frame's input step.
//
// The device is scripted: tests, the autoplay bot and the window host queue device events
// (press, move, release; touch begin, move, end; key down, up) and the next input step applies
// them. A control changes state at most once per frame: when an event would press or release a
// button, begin or end a touch, or press or release a key that already changed in this frame, it
// and every later event wait for the next frame. So a press and a release queued together read
// as down in one frame and up in the next, as a real tap does.
//
// The first touch also drives the mouse (button 0 and the position), so code that reads the
// mouse works on a phone. With multi-touch off, touches that begin while another is down are
// ignored.
#include <functional>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  /// Movement since the previous frame.
  Vector2 deltaPosition;
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
};

class Input {
 public:
  // Reading (the state of the current frame).
  static Vector3 mousePosition();
  /// Button 0 is the primary button (the first touch on a phone), 1 the right, 2 the middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static int touchCount();
  /// The touch at `index` (0 to touchCount - 1); a default touch outside that range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  // The scripted device: events are applied at the next input step.
  static void MoveMouse(Vector2 position);
  static void PressMouse(Vector2 position, int button = 0);
  static void ReleaseMouse(int button = 0);
  static void BeginTouch(int fingerId, Vector2 position);
  static void MoveTouch(int fingerId, Vector2 position);
  static void EndTouch(int fingerId);
  static void CancelTouch(int fingerId);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  /// A tap of one finger: touch down at `position` in the next frame, up in the one after.
  static void Tap(Vector2 position, int fingerId = 0);
  /// Events still waiting for an input step.
  static size_t PendingEvents();

  /// The input step (called by the frame loop): applies the queued events.
  static void ReadFrame();
  /// Forgets all state and queued events; multi-touch back on.
  static void Reset();
};

}  // namespace engine

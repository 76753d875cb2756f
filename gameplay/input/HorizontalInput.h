#pragma once
// The horizontal swipe reading: the pointer's horizontal drag since the previous call, as a
// fraction of the screen width (y is always 0). The frame the pointer goes down and the frame it
// goes up read (0, 0); each call consumes the drag, so a second call in a frame reads 0.
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class HorizontalInput {
 public:
  engine::Vector3 deltaPosition;
  engine::Vector3 previousPosition;
  engine::Vector3 currentPosition;

  engine::Vector2 GetInput();
};

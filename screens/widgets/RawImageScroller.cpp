/*
 * Runs one endless routine between enable and disable that shifts the image's uvRect each frame.
 */
#include "screens/widgets/RawImageScroller.h"

#include "platform/engine/Time.h"

void RawImageScroller::Awake() { _image = engine::Ref<engine::RawImage>(GetComponent<engine::RawImage>()); }

void RawImageScroller::OnEnable() {
  // Stops any earlier routine first; two at once would double the speed.
  engine::StopRoutine(scrollRoutine);
  scrollRoutine = engine::StartRoutine(Scroll(), this);
}

void RawImageScroller::OnDisable() { engine::StopRoutine(scrollRoutine); }

engine::Routine RawImageScroller::Scroll() {
  while (true) {
    if (engine::RawImage* image = _image.Get()) {
      const float dt = engine::Time::deltaTime();
      // Speed 0.1, direction 1 and a 0.02 s frame lower x by 0.002.
      image->uvRect.x -= _scrollSpeed * _xDirection * dt;
      image->uvRect.y += _scrollSpeed * _yDirection * dt;
    }
    co_await engine::NextFrame();
  }
}

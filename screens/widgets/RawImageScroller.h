#pragma once
// Scrolls the raw image's texture on the same object: every frame its texture rectangle moves by
// _scrollSpeed x game delta (texture units per second, 1 being the whole texture), x decreasing
// by the x direction and y increasing by the y direction. The position is not wrapped, so the
// texture is expected to repeat.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RawImage.h"

class RawImageScroller : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "RawImageScroller";

  float _scrollSpeed = 0.1f;
  float _xDirection = 1;
  float _yDirection = 1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("_scrollSpeed", _scrollSpeed);
    v("_xDirection", _xDirection);
    v("_yDirection", _yDirection);
  }

 private:
  engine::Routine Scroll();

  engine::Ref<engine::RawImage> _image;
  engine::RoutineHandle scrollRoutine;
};

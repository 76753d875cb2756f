#pragma once
// A fill bar: a fill rectangle inside a background rectangle, grown toward one side by setting
// the fill's inset on that side. Value v draws the fill at max(minFillValue, v) of the
// background's size (clamped to 0..1): the inset is size x clamp(1 - drawn, 0, 1), where size is
// the background's height for Top and Down and its width for Left and Right. Below minFillValue
// the fill is hidden; a later value at or above it shows it again.
//
// The background's size is taken once, at the first value set, so the bar must have its final
// size by then. Extensions::DoValue(slider, end, duration, ease) tweens Value on game time.
// A value that is not a finite number is refused (an error line) and changes nothing.
#include <string_view>

#include "platform/engine/RefField.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ui/RectTransform.h"

class CustomSlider : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "CustomSlider";

  /// The side toward which the fill grows; the inset is set on that side.
  enum class SliderDirection : int { Top = 0, Down = 1, Left = 2, Right = 3 };

  SliderDirection sliderDirection = SliderDirection::Right;
  engine::Ref<engine::RectTransform> fillBackground;
  engine::Ref<engine::RectTransform> fillTarget;
  float minFillValue = 0;
  /// Kept for content written for older bars; not used.
  float calculatedMinRectValue = 0;

  CustomSlider() = default;

  /// The last value set (as given, not clamped).
  float Value() const { return value; }
  /// Initializes the slider, updates the fill and stores `v`.
  void SetValue(float v);
  /// The same, for tools.
  void SetValueEditor(float v) { SetValue(v); }
  /// Takes the background's size, once.
  void Initialize();
  /// Draws the fill for `v` without storing it.
  void UpdateFillValue(float v);

  engine::RectTransform* FillTarget() const { return fillTarget.Get(); }
  engine::RectTransform* FillBackground() const { return fillBackground.Get(); }

  template <class V>
  void Fields(V& v) {
    v("sliderDirection", sliderDirection);
    v("fillBackground", fillBackground);
    v("fillTarget", fillTarget);
    v("minFillValue", minFillValue);
    v("value", value);
    v("calculatedMinRectValue", calculatedMinRectValue);
  }

 private:
  float value = 0;
  engine::Rect backgroundRect;
  bool isInitialized = false;
  bool isHidden = false;
};

/*
 * Turns a value into an inset on one side of the fill rectangle. SetValue makes sure the
 * background has been measured, redraws, then stores the value. UpdateFillValue can be called
 * alone for a redraw, but it does not measure, so Initialize must have run first.
 */
#include "core/ui/widgets/CustomSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/extensions/UIExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

void CustomSlider::Initialize() {
  if (isInitialized) return;
  // Set before the background is checked, so a missing one is reported once and not looked for
  // again.
  isInitialized = true;
  if (engine::RectTransform* background = fillBackground.Get()) {
    backgroundRect = background->rect();
  } else {
    engine::Debug::LogError("CustomSlider " + (gameObject() ? gameObject()->Path() : name) +
                            ": no fill background is set; the fill is drawn with no size.");
  }
}

void CustomSlider::SetValue(float v) {
  if (!std::isfinite(v)) {
    engine::Debug::LogError("CustomSlider " + (gameObject() ? gameObject()->Path() : name) +
                            ": a value that is not a finite number is ignored.");
    return;
  }
  Initialize();
  UpdateFillValue(v);
  value = v;
}

void CustomSlider::UpdateFillValue(float v) {
  if (!std::isfinite(v)) return;
  engine::RectTransform* fill = fillTarget.Get();
  if (fill == nullptr) return;
  // The inset is still updated while the fill is hidden, using minFillValue in place of the
  // smaller value.
  if (v < minFillValue) {
    fill->gameObject()->SetActive(false);
    isHidden = true;
  } else if (isHidden) {
    fill->gameObject()->SetActive(true);  // isHidden stays set: the next hide is a no-op switch
  }
  const float drawn = std::max(minFillValue, v);
  const bool vertical = sliderDirection == SliderDirection::Top || sliderDirection == SliderDirection::Down;
  const float size = vertical ? backgroundRect.height : backgroundRect.width;
  // A width of 200 and a drawn value of 0.25 give an inset of 150; a value of 1.3 clamps to an
  // inset of 0, a full bar.
  const float inset = size * std::clamp(1.0f - drawn, 0.0f, 1.0f);
  switch (sliderDirection) {
    case SliderDirection::Top: Extensions::SetTop(fill, inset); break;
    case SliderDirection::Down: Extensions::SetBottom(fill, inset); break;
    case SliderDirection::Left: Extensions::SetLeft(fill, inset); break;
    case SliderDirection::Right: Extensions::SetRight(fill, inset); break;
  }
}

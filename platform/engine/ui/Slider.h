#pragma once
// A value between minValue and maxValue (whole numbers if asked), shown by a fill rectangle that
// grows from the left. onValueChanged is raised when the value changes.
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/RefField.h"
#include "platform/engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
 public:
  static constexpr std::string_view TypeName = "Slider";

  Event<float> onValueChanged;
  /// Stretched from the left edge to the value's fraction of the slider.
  Ref<RectTransform> fillRect;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  float value() const { return current; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("fillRect", fillRect);
    v("minValue", minValue);
    v("maxValue", maxValue);
    v("wholeNumbers", wholeNumbers);
    v("value", current);
  }

 private:
  void Set(float v, bool notify);
  float current = 0;
};

}  // namespace engine

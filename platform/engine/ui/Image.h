#pragma once
// A picture on a canvas: a sprite tinted by the colour, drawn whole, sliced, tiled or partly
// (filled, by fillAmount).
#include <string_view>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  static constexpr std::string_view TypeName = "Image";

  enum class Type : int { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  Sprite sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fill; }
  /// Clamped to 0..1 (a NaN reads as 0).
  void SetFillAmount(float value);
  float pixelsPerUnitMultiplier() const { return pixelsPerUnit; }
  /// At least 0.01.
  void SetPixelsPerUnitMultiplier(float value);

  void Describe(std::string& out) const override;

  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("sprite", sprite);
    v("type", type);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("preserveAspect", preserveAspect);
    v("fillAmount", fill);
    v("pixelsPerUnitMultiplier", pixelsPerUnit);
  }

 private:
  float fill = 1;
  float pixelsPerUnit = 1;
};

}  // namespace engine

#pragma once
// A texture drawn on a canvas through a rectangle of texture coordinates (uvRect), which a
// scrolling background moves.
#include <string_view>

#include "platform/engine/Rect.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Sprite.h"

namespace engine {

class RawImage : public Graphic {
 public:
  static constexpr std::string_view TypeName = "RawImage";

  Texture texture;
  Rect uvRect{0, 0, 1, 1};

  void Describe(std::string& out) const override;

  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("texture", texture);
    v("uvRect", uvRect);
  }
};

}  // namespace engine

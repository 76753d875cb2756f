#pragma once
// A two-colour gradient over a graphic. The sweep animations turn it (rotation, degrees) and slide
// it (offset, and the two-axis offset2 of the diagonal direction). Drawing is headless: the
// component holds the state.
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace ui_effects {

class Gradient : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UIEffects.Gradient";

  enum class Direction : int { Horizontal = 0, Vertical = 1, Angle = 2, Diagonal = 3 };

  Direction direction = Direction::Horizontal;
  engine::Color color1 = engine::Color::white;
  engine::Color color2 = engine::Color::white;
  /// Degrees, -180 to 180.
  float rotation = 0;
  /// -1 to 1 along the gradient.
  float offset = 0;
  /// Horizontal (x) and vertical (y) offsets of the diagonal direction, -1 to 1 each.
  engine::Vector2 offset2;

  template <class V>
  void Fields(V& v) {
    v("direction", direction);
    v("color1", color1);
    v("color2", color2);
    v("rotation", rotation);
    v("offset", offset);
    v("offset2", offset2);
  }
};

}  // namespace ui_effects

#pragma once
// A rectangular mask: the graphics under this object (its children and theirs) are drawn only
// inside this object's rectangle. Headless it changes nothing; pointer hits are not clipped.
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class RectMask2D : public Behaviour {
 public:
  static constexpr std::string_view TypeName = "RectMask2D";

  template <class V>
  void Fields(V&) {}
};

}  // namespace engine

#pragma once
// A point an enemy is told to follow.
#include <string_view>

#include "platform/engine/Component.h"

namespace Core::Characters {

class WayPoint : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.WayPoint";
  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Characters

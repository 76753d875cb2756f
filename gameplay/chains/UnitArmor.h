#pragma once
// Marks an armour piece of a chain part's model (removed when the unit loses its armour).
#include <string_view>

#include "platform/engine/Component.h"

class UnitArmor : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "UnitArmor";
  template <class V>
  void Fields(V&) {}
};

#pragma once
// A component that turns a hit into a whole damage amount: the record's damage (critical
// multiplier included) truncated toward zero, clamped to the 32-bit range (not a number: 0).
// Enemies keep one; nothing calls it in the shipped game.
#include <string_view>

#include "combat/interactions/IDamageData.h"
#include "platform/engine/Component.h"

namespace Core::Characters::Interactions::Damageable {

class DamageHandler : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Interactions.Damageable.DamageHandler";

  int GetDamageValue(const IDamageData& damageData) const;

  template <class V>
  void Fields(V&) {}
};

}  // namespace Core::Characters::Interactions::Damageable

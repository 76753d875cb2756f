/*
 * Binds the detection template to EnemyActor, so other detectable objects are not listed; this
 * class itself adds just the TypeName.
 */
#pragma once
// TargetDetectedCondition for enemies.
#include <string_view>

#include "combat/actors/conditions/TargetDetectedCondition.h"
#include "combat/enemies/EnemyActor.h"

namespace Core::Characters::Conditions {

class EnemyDetectedCondition : public TargetDetectedCondition<EnemyActor> {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.EnemyDetectedCondition";
};

}  // namespace Core::Characters::Conditions

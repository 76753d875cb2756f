/*
 * Binds the missed-target template to EnemyActor and adds just the TypeName; how it decides it is
 * done comes from the base.
 */
#pragma once
// AllTargetsMissedCondition for enemies.
#include <string_view>

#include "combat/actors/conditions/AllTargetsMissedCondition.h"
#include "combat/enemies/EnemyActor.h"

namespace Core::Characters::Conditions {

class AllEnemiesMissedCondition : public AllTargetsMissedCondition<EnemyActor> {
 public:
  static constexpr std::string_view TypeName = "Core.Characters.Conditions.AllEnemiesMissedCondition";
};

}  // namespace Core::Characters::Conditions

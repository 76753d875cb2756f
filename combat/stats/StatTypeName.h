#pragma once
// Stat types as text, for log lines.
#include <string>

#include "combat/stats/StatType.h"

namespace Core::Stats {

/// The value's name ("AttackDamage"); a number without a name is written as the number.
std::string ToString(StatType type);

}  // namespace Core::Stats

#pragma once
// How a modifier changes its stat: Flat adds its value, Multiplier and GlobalMultiplier multiply
// by it (in that order of passes). The numbers are part of content, saved and remote data.

namespace Core::Stats::Modifiers {

enum class StatModifierType : int { None = 0, Flat = 1, Multiplier = 2, GlobalMultiplier = 3 };

}  // namespace Core::Stats::Modifiers

#pragma once
// One change of one stat: the stat it changes, how (Flat amount or a factor), the value (32-bit
// float; 1.2 as a multiplier means +20 %) and who added it ("weapon" for merged weapon stats;
// empty when nobody is named). Saved and read as
// {"statType":<int>,"modifierType":<int>,"value":<float>,"source":"<text>"}.
#include <string>

#include "combat/stats/StatModifierType.h"
#include "combat/stats/StatType.h"

namespace Core::Stats::Modifiers {

class StatModifier {
 public:
  StatType statType = StatType::None;
  StatModifierType modifierType = StatModifierType::None;
  float value = 0;
  std::string source;

  StatModifier() = default;
  /// Note the argument order: type, value, then the modifier type.
  StatModifier(StatType statType, float value, StatModifierType modifierType, std::string source = {});
  /// Copies all four fields.
  StatModifier(const StatModifier& modifier) = default;
  StatModifier& operator=(const StatModifier& modifier) = default;

  /// Same stat type, modifier type and source text, and values no more than 0.0001 apart.
  bool Equals(const StatModifier& other) const;
  friend bool operator==(const StatModifier& a, const StatModifier& b) { return a.Equals(b); }

  template <class V>
  void Fields(V& v) {
    v("statType", statType);
    v("modifierType", modifierType);
    v("value", value);
    v("source", source);
  }
};

}  // namespace Core::Stats::Modifiers

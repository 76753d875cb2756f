#pragma once
// How one kind of modifier of a stat is worded: the number's form and a format text with one
// placeholder {0} for it (for example "+{0}%").
#include <string>

#include "combat/stats/StatCalculateType.h"
#include "combat/stats/StatModifierType.h"

struct StatModifierInfo {
  Core::Stats::Modifiers::StatModifierType modifierType = Core::Stats::Modifiers::StatModifierType::None;
  StatCalculateType statCalculateType = StatCalculateType::None;
  std::string infoFormat;

  template <class V>
  void Fields(V& v) {
    v("modifierType", modifierType);
    v("statCalculateType", statCalculateType);
    v("infoFormat", infoFormat);
  }
};

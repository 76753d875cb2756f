#pragma once
// The catalogue entry of one stat: its icon, its name and how its modifiers are worded.
//
// GetStatModifierInfo words a modifier with the first info of the modifier's type: the number
// (Number: the value; Multiplier: (value - 1) x 100; Percent: value x 100; single precision)
// written with one decimal ("F1": half away from zero, "." as the separator; None: no number)
// in place of {0} in the info's format. With "+{0}%", a Multiplier of 1.2 gives "+20.0%" and a
// Flat 0.15 worded as Percent "+15.0%"; a Multiplier of 0.9 fills the placeholder with "-10.0".
// A modifier type without info, or a format that cannot be filled, is logged as an error and
// gives the empty text.
#include <string>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "combat/stats/StatModifierInfo.h"
#include "combat/stats/StatType.h"
#include "platform/engine/ui/Sprite.h"

struct StatInfoData {
  Core::Stats::StatType statType = Core::Stats::StatType::None;
  engine::Sprite statSprite;
  std::string statName;
  std::vector<StatModifierInfo> modifiersInfo;

  std::string GetStatModifierInfo(const Core::Stats::Modifiers::StatModifier& modifier) const;

  template <class V>
  void Fields(V& v) {
    v("statType", statType);
    v("statSprite", statSprite);
    v("statName", statName);
    v("modifiersInfo", modifiersInfo);
  }
};

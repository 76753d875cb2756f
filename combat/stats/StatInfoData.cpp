/*
 * Produces the display text of one modifier in three steps: find the wording for its kind, turn
 * the value into text, and fill that text into the format. A failure in the first or last step is
 * logged and ends in an empty string, so callers never see an exception from a bad format.
 */
#include "combat/stats/StatInfoData.h"

#include <fmt/format.h>

#include "combat/stats/StatTypeName.h"
#include "platform/engine/Debug.h"
#include "platform/engine/NumberFormat.h"

using Core::Stats::Modifiers::StatModifier;

std::string StatInfoData::GetStatModifierInfo(const StatModifier& modifier) const {
  const StatModifierInfo* info = nullptr;
  for (const StatModifierInfo& candidate : modifiersInfo) {
    if (candidate.modifierType == modifier.modifierType) {
      info = &candidate;
      break;
    }
  }
  if (info == nullptr) {
    engine::Debug::LogError(fmt::format("Something wrong: the stat entry <{0}> has no text for the modifier type {1}.",
                                        Core::Stats::ToString(statType), static_cast<int>(modifier.modifierType)));
    return {};
  }
  std::string number;
  switch (info->statCalculateType) {
    case StatCalculateType::Number: number = engine::ToStringF(modifier.value, 1); break;
    case StatCalculateType::Multiplier: number = engine::ToStringF((modifier.value - 1.0f) * 100.0f, 1); break;
    case StatCalculateType::Percent: number = engine::ToStringF(modifier.value * 100.0f, 1); break;
    case StatCalculateType::None: break;
  }
  try {
    // The format comes from data, so it is checked only when it runs. The argument is already
    // text: a numeric form such as {0:.1f} throws and ends in the handler below.
    return fmt::format(fmt::runtime(info->infoFormat), number);
  } catch (const fmt::format_error& e) {
    engine::Debug::LogError(fmt::format("Something wrong: the stat text \"{0}\" of <{1}> cannot be filled: {2}",
                                        info->infoFormat, Core::Stats::ToString(statType), e.what()));
    return {};
  }
}

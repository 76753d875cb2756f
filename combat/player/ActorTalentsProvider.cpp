#include "combat/player/ActorTalentsProvider.h"

namespace Core::Characters {

ActorTalentsProvider::ActorTalentsProvider(Core::Stats::IStatsProvider* statsProvider)
    : ActorTalentsProvider(statsProvider, ITalentsStats::Instance) {}

ActorTalentsProvider::ActorTalentsProvider(Core::Stats::IStatsProvider* statsProvider, ITalentsStats* source) {
  if (statsProvider == nullptr || source == nullptr) return;
  // The list is a copy taken before the first modifier goes in.
  for (const auto& modifier : source->GetTalentsModifiers()) statsProvider->AddModifier(modifier);
}

}  // namespace Core::Characters

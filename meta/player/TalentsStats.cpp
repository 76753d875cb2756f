/*
 * A single shared adapter passes combat the modifiers of the installed talent service, or an empty
 * list while there is none.
 */
#include "meta/player/TalentsStats.h"

#include "meta/talents/TalentService.h"

namespace Core::InventorySystem::Talents {

namespace {
TalentsStats& Shared() {
  static TalentsStats instance;
  return instance;
}
}  // namespace

std::vector<Core::Stats::Modifiers::StatModifier> TalentsStats::GetTalentsModifiers() {
  return service ? service->GetTalentsModifiers() : std::vector<Core::Stats::Modifiers::StatModifier>{};
}

void TalentsStats::Install(TalentService* talentService) {
  Shared().service = talentService;
  Core::Characters::ITalentsStats::Instance = &Shared();
}

void TalentsStats::Uninstall(TalentService* talentService) {
  // A second Install replaces the first service, so a late Uninstall from the first must not
  // disconnect the second.
  if (Shared().service != talentService) return;
  Shared().service = nullptr;
  if (Core::Characters::ITalentsStats::Instance == &Shared()) Core::Characters::ITalentsStats::Instance = nullptr;
}

}  // namespace Core::InventorySystem::Talents

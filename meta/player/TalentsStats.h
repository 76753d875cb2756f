#pragma once
// The talents as the player's stats see them (combat's ITalentsStats): the modifiers of every
// talent bought on the talent service that installed it. The talent service installs itself when
// it is created (Install) and removes itself when it ends (Uninstall); a later service replaces
// an earlier one.
#include <vector>

#include "combat/player/ITalentsStats.h"

class TalentService;

namespace Core::InventorySystem::Talents {

class TalentsStats : public Core::Characters::ITalentsStats {
 public:
  std::vector<Core::Stats::Modifiers::StatModifier> GetTalentsModifiers() override;

  static void Install(TalentService* service);
  static void Uninstall(TalentService* service);

 private:
  TalentService* service = nullptr;
};

}  // namespace Core::InventorySystem::Talents

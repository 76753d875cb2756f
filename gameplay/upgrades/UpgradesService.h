#pragma once
// Every upgrade picked since the level began, in pick order, in memory only (never saved). The
// levels manager empties it when a level is finished or a stage is lost (ClearUpgradesRequested).
#include <string_view>
#include <vector>

#include "core/services/IService.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

class UpgradesService : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "UpgradesService";

  std::vector<UpgradeData*> currentUpgrades;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override;

  /// Appends the list.
  void AddUpgrades(const std::vector<UpgradeData*>& upgrades);
  /// Replaces the list with a new, empty one.
  void ClearUpgrades();

  template <class V>
  void Fields(V&) {}

 private:
  engine::Subscription clearRequested;
};

#pragma once
// The catalogue of in-level upgrades, a service. Its creation builds the process-wide table from
// id to upgrade; an id listed twice keeps its first entry (logged), an entry without an id or a
// missing entry is left out (logged). The static look-ups read that table.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/IService.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "platform/engine/DataAsset.h"

namespace Core::Upgrades {

class AllUpgradesData : public engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "Core.Upgrades.AllUpgradesData";

  std::vector<UpgradeData*> data;

  /// Built at creation from `data`.
  static inline std::map<std::string, UpgradeData*> DataByID;

  void OnServiceCreated() override;
  void OnServiceDestroyed() override {}

  /// The upgrade of `id`; for an id the catalogue lacks, an error line and null.
  static UpgradeData* GetData(const std::string& id);
  /// One uniformly random upgrade of the catalogue, in catalogue order; null when it is empty.
  static UpgradeData* GetRandomData();
  /// `count` upgrades of the catalogue drawn with the no-repeat pick (a fresh recent list, window
  /// `count`): all different while the catalogue holds at least `count` upgrades.
  static std::vector<UpgradeData*> GetRandomData(int count);
  /// The catalogue in its order (the entries of the table, as `data` lists them).
  static const std::vector<UpgradeData*>& All() { return ordered; }
  static void ForgetPublished();

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }

 private:
  static inline std::vector<UpgradeData*> ordered;
};

}  // namespace Core::Upgrades

#pragma once
// The stat display catalogue, a service: the screens look a stat up in it for its icon and name
// and to word its modifiers. Its creation hook publishes the catalogue as the static table
// DataByLevel (empty until then; it stays after the service is destroyed).
//
// A stat without an entry has nothing to show: GetData logs an error and answers none, and the
// screens show nothing for it (rather than another stat's icon and name).
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/stats/StatInfoData.h"
#include "combat/stats/StatType.h"
#include "core/services/IService.h"
#include "platform/engine/DataAsset.h"

class AllStatsInfo : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "AllStatsInfo";

  std::vector<StatInfoData> data;

  /// The catalogue by stat type (copies of the entries).
  static inline std::unordered_map<Core::Stats::StatType, StatInfoData> DataByLevel;

  /// Replaces DataByLevel with a table built from `data` in list order. A type listed twice is
  /// logged as an error and its first entry kept.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override {}

  /// The entry of that type; none, with an error line, when the catalogue has no such entry.
  static const StatInfoData* GetData(Core::Stats::StatType type);
  /// data = the entry of that type or none (without a log line); true when there is one.
  static bool TryGetData(Core::Stats::StatType type, const StatInfoData*& data);

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

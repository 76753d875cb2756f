#pragma once
// The display data of every currency, reachable by type once the service has been created
// (GetData before that, or of a type without an entry, gives null). Each type is listed once; a
// second entry of a type is a content error, logged, and the first one is kept.
#include <map>
#include <string_view>
#include <vector>

#include "core/services/IService.h"
#include "meta/currencies/ResourceData.h"
#include "platform/engine/DataAsset.h"

class AllResourcesData : public engine::DataAsset, public Infrastructure::Services::IService {
 public:
  static constexpr std::string_view TypeName = "AllResourcesData";

  std::vector<ResourceData> data;

  /// The entries by type; empty until the service is created.
  static inline std::map<ConsumableType, ResourceData> DataByType;

  /// Rebuilds DataByType from `data`.
  void OnServiceCreated() override;
  void OnServiceDestroyed() override {}

  static const ResourceData* GetData(ConsumableType type);
  static bool TryGetData(ConsumableType type, const ResourceData*& data);

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

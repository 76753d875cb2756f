#pragma once
// The bonuses of the two talent tracks, in order; each track repeats its list without end.
//
// The remote text "TalentsUpgradesData" can be laid over the lists with HandleRemoteData, but
// start-up never does so: the lists stay as authored. A list with no entry is refused by that
// overlay with a "[REMOTECONFIG]" line.
#include <optional>
#include <string_view>
#include <vector>

#include "combat/stats/StatModifier.h"
#include "core/saves/RemoteDataBase.h"
#include "platform/engine/DataAsset.h"

class TalentsData : public engine::DataAsset, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "TalentsData";
  using StatModifier = Core::Stats::Modifiers::StatModifier;

  struct RemoteData : RemoteDataRecord<RemoteData> {
    std::vector<StatModifier> talentsModifiersOrder;
    std::vector<StatModifier> adTalentsModifiersOrder;

    template <class V>
    void Fields(V& v) {
      v("talentsModifiersOrder", talentsModifiersOrder);
      v("adTalentsModifiersOrder", adTalentsModifiersOrder);
    }
  };

  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;

  void HandleRemoteData(RemoteDataBase* data = nullptr) override;

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  std::optional<RemoteData> authored;
};

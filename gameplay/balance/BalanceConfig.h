#pragma once
// The balance constants, remote-tunable through the "BalanceData" text of the remote game
// configuration, and the unit shuffle switches. Every balance formula reads BalanceConfig::Remote,
// published when the service is created (the record's defaults until then).
#include <string_view>

#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "platform/engine/DataAsset.h"

class BalanceConfig : public engine::DataAsset, public Infrastructure::Services::IService, public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "BalanceConfig";

  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool shuffleUnitsBeforeCycling = true;
    bool shuffleUnitsAfterCycling = true;
    int shuffleUnitsGroupsCount = 5;
    /// Carried in the record; no formula reads it.
    bool calculateBaseDPS = false;
    float baseDPS = 17.0f;
    float levelPow = 0.85f;
    float levelMult = 1.0f;
    float stagePow = 1.0f;
    float perkMod = 5.0f;
    float timePenalty = 0.9f;
    float lenghtMod = 1.1f;
    int lenghtStep = 5;
    float healthDispersionMod5 = 2.4f;
    float healthDispersionMod4 = 1.2f;
    float healthDispersionMod3 = 0.1f;
    float healthDispersionMod2 = 0.3f;
    float healthDispersionMod1 = 1.0f;
    float armoredUnitHealthMult = 0.5f;
    float armoredUnitAmorMult = 0.25f;
    float destroyableObstacleHealthMult = 2.0f;
    /// Carried in the record; no formula reads it.
    float explosiveObstacleHealthMult = 0.5f;
    float rewardableObstacleHealthMult = 1.0f;

    template <class V>
    void Fields(V& v) {
      v("shuffleUnitsBeforeCycling", shuffleUnitsBeforeCycling);
      v("shuffleUnitsAfterCycling", shuffleUnitsAfterCycling);
      v("shuffleUnitsGroupsCount", shuffleUnitsGroupsCount);
      v("calculateBaseDPS", calculateBaseDPS);
      v("baseDPS", baseDPS);
      v("levelPow", levelPow);
      v("levelMult", levelMult);
      v("stagePow", stagePow);
      v("perkMod", perkMod);
      v("timePenalty", timePenalty);
      v("lenghtMod", lenghtMod);
      v("lenghtStep", lenghtStep);
      v("healthDispersionMod5", healthDispersionMod5);
      v("healthDispersionMod4", healthDispersionMod4);
      v("healthDispersionMod3", healthDispersionMod3);
      v("healthDispersionMod2", healthDispersionMod2);
      v("healthDispersionMod1", healthDispersionMod1);
      v("armoredUnitHealthMult", armoredUnitHealthMult);
      v("armoredUnitAmorMult", armoredUnitAmorMult);
      v("destroyableObstacleHealthMult", destroyableObstacleHealthMult);
      v("explosiveObstacleHealthMult", explosiveObstacleHealthMult);
      v("rewardableObstacleHealthMult", rewardableObstacleHealthMult);
    }
  };

  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;

  static const RemoteData& Remote() { return remote; }

  void OnServiceCreated() override { HandleRemoteData(); }
  void OnServiceDestroyed() override {}
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;
  /// Back to the defaults of a fresh process.
  static void ForgetPublished();

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  static RemoteData remote;
};

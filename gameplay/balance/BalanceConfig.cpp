/*
 * Takes the asset's record, after any remote overwrite, and publishes it as the one static copy
 * that the balance formulas read.
 */
#include "gameplay/balance/BalanceConfig.h"

#include "publisher_sdk/HalvoraManager.h"

void BalanceConfig::HandleRemoteData(RemoteDataBase*) {
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.BalanceData, remoteData,
                      "BalanceData");
  remote = remoteData;
}

BalanceConfig::RemoteData BalanceConfig::remote;

void BalanceConfig::ForgetPublished() { remote = RemoteData{}; }

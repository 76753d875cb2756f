/*
 * Lays the remote talent lists over the authored ones, starting again from the first saved
 * authored copy each time, so repeated calls do not stack.
 */
#include "meta/talents/TalentsData.h"

#include "meta/RecordChecks.h"
#include "publisher_sdk/HalvoraManager.h"

void TalentsData::HandleRemoteData(RemoteDataBase*) {
  if (!authored) authored = remoteData;
  remoteData = *authored;
  const std::string& text = HalvoraSpace::HalvoraManager::remoteConfig.TalentsUpgradesData;
  if (!isOverwriteDataFromRemote || engine::Json::IsBlank(text)) return;
  OverwriteFromRemote(true, text, remoteData, "TalentsUpgradesData");
  if (remoteData.talentsModifiersOrder.empty() || remoteData.adTalentsModifiersOrder.empty()) {
    // One empty track drops the whole overlay, the other list included.
    Meta::RefuseRemote("TalentsUpgradesData", "a talent track has no bonus");
    remoteData = *authored;
  }
}

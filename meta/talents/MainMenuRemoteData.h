#pragma once
// The talents' remote-tunable values, overlaid from the remote text "TalentsData": when the
// talents open (once the saved level is greater than availableAfterLevel) and the cost formula
// upgradeMod x (talentCostMult x (talentCostConst x (i + 1)^talentCostPow)), rounded twice to
// a multiple of 10 (ties to even).
#include "core/saves/RemoteDataBase.h"

namespace Core::MainMenu {

struct RemoteData : RemoteDataRecord<RemoteData> {
  bool isTutorialEnabled = true;
  int availableAfterLevel = 1;
  float talentCostConst = 100;
  float talentCostMult = 1;
  float talentCostPow = 0.4f;
  float upgradeMod = 2;

  template <class V>
  void Fields(V& v) {
    v("isTutorialEnabled", isTutorialEnabled);
    v("availableAfterLevel", availableAfterLevel);
    v("talentCostConst", talentCostConst);
    v("talentCostMult", talentCostMult);
    v("talentCostPow", talentCostPow);
    v("upgradeMod", upgradeMod);
  }
};

}  // namespace Core::MainMenu

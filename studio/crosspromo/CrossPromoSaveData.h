#pragma once
// The cross-promotion's saved record, the file "CrossPromoSaveData.json" in the persistent data
// folder: {"attributions":[{"packageName":"...","clicked":true,"rewardReceived":false}]}, at most
// one attribution per package name.
#include <vector>

#include "studio/crosspromo/CrossPromoAttribution.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

struct CrossPromoSaveData {
  std::vector<CrossPromoAttribution> attributions;

  template <class V>
  void Fields(V& v) {
    v("attributions", attributions);
  }
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

#pragma once
// The remote cross-promotion record (RemoteGameConfig::CrossPromoData). A missing key keeps its
// default, and every default is off, zero or empty: nothing runs unless the text says
// "enabled": true. Times are seconds: "delayBetweenShows" and "delayAfterStart" of game time,
// "showCloseButtonAfterTime" and "delayBeforeShow" of real time.
#include <vector>

#include "studio/crosspromo/CrossPromoItem.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

struct CrossPromoData {
  bool enabled = false;
  float showCloseButtonAfterTime = 0;
  int showAfterLevel = 0;
  float delayBetweenShows = 0;
  bool showAfterGameStart = false;
  float delayAfterStart = 0;
  float delayBeforeShow = 0;
  /// Gate shows by level steps instead of time.
  bool controlByLevel = false;
  int showLevelStep = 0;
  /// The promoted apps, in priority order.
  std::vector<CrossPromoItem> items;
  /// The in-menu tile may show.
  bool windowedEnabled = false;
  int showWindowedAfterLevel = 0;

  template <class V>
  void Fields(V& v) {
    v("enabled", enabled);
    v("showCloseButtonAfterTime", showCloseButtonAfterTime);
    v("showAfterLevel", showAfterLevel);
    v("delayBetweenShows", delayBetweenShows);
    v("showAfterGameStart", showAfterGameStart);
    v("delayAfterStart", delayAfterStart);
    v("delayBeforeShow", delayBeforeShow);
    v("controlByLevel", controlByLevel);
    v("showLevelStep", showLevelStep);
    v("items", items);
    v("windowedEnabled", windowedEnabled);
    v("showWindowedAfterLevel", showWindowedAfterLevel);
  }
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

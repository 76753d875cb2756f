#pragma once
// What the game knows of one promoted app: whether the player followed its link and whether
// its reward has been paid. An app found installed before any click gets both flags at once and
// never pays.
#include <string>

namespace Wexlor::HalvoraExternals::CrossPromo {

struct CrossPromoAttribution {
  std::string packageName;
  bool clicked = false;
  bool rewardReceived = false;

  template <class V>
  void Fields(V& v) {
    v("packageName", packageName);
    v("clicked", clicked);
    v("rewardReceived", rewardReceived);
  }
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

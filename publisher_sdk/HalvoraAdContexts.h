#pragma once
// The context texts of the ad events: the loaded ad, the impression, the banner, the load or
// display error, the waterfall and the mediated networks. The layouts are fixed (the analytics
// side parses them, blanks included); every value put into them is JSON-escaped.
#include <string>
#include <vector>

#include "platform/mediation/Mediation.h"

namespace HalvoraSpace {

class HalvoraAdContexts {
 public:
  /// The context of "int_loaded", "rew_loaded" and "appopen_loaded".
  static std::string Loaded(const engine::mediation::AdInfo& ad);
  /// The context of closes, clicks and paid impressions; `shownPlacement` is the placement the
  /// game asked the show for.
  static std::string Impression(const std::string& shownPlacement, const engine::mediation::AdInfo& ad);
  static std::string Banner(const engine::mediation::AdInfo& ad);
  static std::string Error(const engine::mediation::ErrorInfo& error);
  /// "[" + one entry per network answer + "]".
  static std::string Waterfall(const engine::mediation::WaterfallInfo& waterfall);
  static std::string NetworksInfo(const std::vector<engine::mediation::MediatedNetworkInfo>& networks);

  /// The text JSON-escaped, without the surrounding quotes.
  static std::string Escaped(const std::string& text);
  /// The impression's revenue per thousand in cents of the default double text
  /// (revenue x 100 x 1000, 15 significant digits).
  static std::string RevenueCpm(double revenue);

 private:
  /// The shared end of the loaded, impression and banner contexts, from the ad unit on.
  static std::string Tail(const engine::mediation::AdInfo& ad);
};

}  // namespace HalvoraSpace

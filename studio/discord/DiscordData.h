#pragma once
// The remote community-invite record (RemoteGameConfig::DiscordData). A missing key keeps its
// default, and every default is off, zero or empty. Times are seconds: "delayBetweenShows" and
// "delayAfterStart" of game time, "showCloseButtonAfterTime" and "delayBeforeShow" of real time.
// The invite link is opened only over https or the store's own scheme.
#include <string>

namespace Wexlor::HalvoraExternals::Discord {

struct DiscordData {
  bool enabled = false;
  float showCloseButtonAfterTime = 0;
  int showAfterLevel = 0;
  float delayBetweenShows = 0;
  bool showAfterGameStart = false;
  float delayAfterStart = 0;
  float delayBeforeShow = 0;
  std::string discordUrl;
  /// Soft currency paid once.
  int reward = 0;

  template <class V>
  void Fields(V& v) {
    v("enabled", enabled);
    v("showCloseButtonAfterTime", showCloseButtonAfterTime);
    v("showAfterLevel", showAfterLevel);
    v("delayBetweenShows", delayBetweenShows);
    v("showAfterGameStart", showAfterGameStart);
    v("delayAfterStart", delayAfterStart);
    v("delayBeforeShow", delayBeforeShow);
    v("discordUrl", discordUrl);
    v("reward", reward);
  }
};

}  // namespace Wexlor::HalvoraExternals::Discord

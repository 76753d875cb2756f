#pragma once
// The community invite's saved record, the file "DiscordSaveData.json" in the persistent data
// folder: {"clicked":false,"rewardReceived":false}.
namespace Wexlor::HalvoraExternals::Discord {

struct DiscordSaveData {
  /// The join button was tapped (the offer is not shown again).
  bool clicked = false;
  bool rewardReceived = false;

  template <class V>
  void Fields(V& v) {
    v("clicked", clicked);
    v("rewardReceived", rewardReceived);
  }
};

}  // namespace Wexlor::HalvoraExternals::Discord

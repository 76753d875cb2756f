#pragma once
// Invites the player to the game's community for a one-time soft-currency reward. After
// start-up and on level-ups the invite window is shown, gated by level and time (game clock),
// until the player has tapped its join button once; the tap opens the invite link and is saved,
// and when the player comes back to the game the reward is paid and the window closes with its
// reward ending. A tap whose return was never seen (the game was killed) pays at the next start.
//
// Lives on the persistent object "[HalvoraDiscordManager]", copied from the template
// "prefabs/studio/HalvoraDiscordManager" (the manager, the window and the reward handler) by the
// start-up hook after the first scene. "The level" is the publisher SDK's saved level.
//
// The reward is paid through the handler the game sets (IRewardHandler) and marked received only
// once the handler has credited it; one that could not be credited yet stays owed and is tried
// again every second.
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "studio/discord/DiscordData.h"
#include "studio/discord/DiscordSaveData.h"
#include "studio/rewards/IRewardHandler.h"

namespace Wexlor::HalvoraExternals::Discord {

class HalvoraDiscordManager : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.Discord.HalvoraDiscordManager";
  static constexpr const char* TemplatePath = "prefabs/studio/HalvoraDiscordManager";
  /// The place the reward is credited through.
  static constexpr const char* RewardPlace = HalvoraSpace::HalvoraConfig::CURRENCY_INCOME_DISCORD;
  /// The handler's id of the join reward.
  static constexpr const char* RewardId = "discord:join";

  DiscordSaveData discordSaveData;
  bool isEnabled = false;
  /// Set by the join tap: the next return to the game pays the reward.
  bool canBeClosed = false;
  /// Game-clock time before which the time gate refuses.
  float nextShowTime = 0;

  static inline std::optional<Discord::DiscordData> DiscordData;
  static inline bool Initialized = false;

  /// The start-up hook's work: makes "[HalvoraDiscordManager]" from the template (once) and sets
  /// the save path.
  static void Init();
  static HalvoraDiscordManager* Instance();
  /// The event "discord_shown", then the window's show, at once or after the record's delay.
  static void Show(bool showImmediately);

  /// The game's reward handler (none: the reward stays owed); an owed reward is paid when one
  /// is set.
  static void SetRewardHandler(IRewardHandler* handler);
  static IRewardHandler* RewardHandler() { return rewardHandler; }

  /// Shows the window when every gate lets it.
  void TryShowDiscord(bool showImmediately);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  template <class V>
  void Fields(V&) {}

 private:
  engine::Routine InitRoutine();
  engine::Routine UpdateRoutine();
  /// Tries the owed reward again every second until it is credited.
  engine::Routine OwedRewardRoutine();
  int Level() const;
  const Discord::DiscordData& Data() const { return *DiscordData; }
  void OnJoinButtonClicked();
  /// True when the reward is credited now or was before; false when it stays owed.
  bool ReceiveReward();

  bool rewardOwed = false;
  engine::SubscriptionSet subscriptions;
  static inline IRewardHandler* rewardHandler = nullptr;
  static inline engine::Ref<HalvoraDiscordManager> instance;
};

}  // namespace Wexlor::HalvoraExternals::Discord

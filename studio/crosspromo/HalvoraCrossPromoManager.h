#pragma once
// Promotes other apps of the publisher. The remote record lists them with their store links,
// texts, creatives and a soft-currency reward; the manager picks the first that has not paid its
// reward, has its creatives loaded, and asks the window to show after start-up and on level-ups,
// as the level, level-step or time gate and the creatives allow. A tap on the window's play
// button records the click and opens the store link with campaign and creative parameters; when
// the player comes back and the app is installed, its reward is paid once and the next app is
// promoted. An app installed before any click is recorded as paid and never promoted.
//
// Lives on the persistent object "[HalvoraCrossPromoManager]", copied from the template
// "prefabs/studio/HalvoraCrossPromoManager" (the manager, the window with its resources setter,
// and the reward handler) by the start-up hook after the first scene. Its routines run on game
// time, so they pause while a window holds the game still. "The level" is the publisher SDK's
// saved level (HalvoraManager::halvoraSavedSettings.level).
//
// Rewards are paid through the handler the game sets (IRewardHandler); a reward is marked
// received only once the handler has credited it, and one that could not be credited yet (no
// handler, no currency service) stays owed and is tried again every second.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "publisher_sdk/HalvoraConfig.h"
#include "studio/crosspromo/CrossPromoData.h"
#include "studio/crosspromo/CrossPromoSaveData.h"
#include "studio/rewards/IRewardHandler.h"

namespace Wexlor::HalvoraExternals::CrossPromo {

class HalvoraCrossPromoManager : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "Wexlor.HalvoraExternals.CrossPromo.HalvoraCrossPromoManager";
  /// The content path of the manager's object template.
  static constexpr const char* TemplatePath = "prefabs/studio/HalvoraCrossPromoManager";
  /// The place the reward is credited through.
  static constexpr const char* RewardPlace = HalvoraSpace::HalvoraConfig::CURRENCY_INCOME_CROSSPROMO;
  /// Real seconds a level-up waits at most for the current item's creatives.
  static constexpr float ReadyWaitLimitSeconds = 40;

  /// The current item's video is on disk and set on the player.
  bool isReadyToShow = false;
  /// The remote "enabled"; cleared for good when no item is left.
  bool isEnabled = false;
  /// The current item's creatives are being loaded.
  bool isRequested = false;
  /// Set by a tap on the play button: the next return to the game checks the install.
  bool canBeClosed = false;
  /// Game-clock time before which the time gate refuses.
  float nextShowTime = 0;
  CrossPromoSaveData crossPromoSaveData;

  /// The parsed remote record (none until read).
  static inline std::optional<CrossPromo::CrossPromoData> CrossPromoData;
  /// The item promoted now (none when none).
  static inline std::optional<CrossPromoItem> CurrentCrossPromoItem;
  static inline bool Initialized = false;

  /// The start-up hook's work: makes "[HalvoraCrossPromoManager]" from the template (once) and
  /// sets the save path.
  static void Init();
  /// The manager on "[HalvoraCrossPromoManager]", if made.
  static HalvoraCrossPromoManager* Instance();
  /// With a current item: the event "crosspromo_shown" and the window's show, at once or after
  /// the record's delay. Nothing without one.
  static void Show(bool showImmediately);

  /// The game's reward handler (none: rewards stay owed). Owed rewards are paid when one is set.
  static void SetRewardHandler(IRewardHandler* handler);
  static IRewardHandler* RewardHandler() { return rewardHandler; }
  /// The handler's id of an item's reward.
  static std::string RewardId(const CrossPromoItem& item) { return "crosspromo:" + item.packageName; }

  /// The store link with the campaign and creative parameters (values percent-encoded).
  static std::string ConstructPromotedUrl(const CrossPromoItem& item);

  /// The first item, in the record's order, whose reward has not been received; none when all
  /// have paid.
  std::optional<CrossPromoItem> GetFirstAvailableCrossPromo() const;
  /// Makes the first available item current and asks for its creatives; with none left turns the
  /// manager off for the run.
  void GetNextCrossPromo();
  /// Shows the window when every gate lets it (each refusal is logged).
  void TryShowCrossPromo(bool showImmediately);
  /// Whether the item's app is installed, recording an install without a click and paying the
  /// reward of a clicked one.
  bool CheckInstalledApp(const CrossPromoItem& item);
  void CheckInstalledApps();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  template <class V>
  void Fields(V&) {}

 private:
  engine::Routine InitRoutine();
  engine::Routine UpdateRoutine();
  /// Waits (real time, bounded) until the current item is ready or its loading has failed.
  engine::Routine WaitForCreatives();
  int Level() const;
  const CrossPromo::CrossPromoData& Data() const { return *CrossPromoData; }
  /// The attribution of a package, or nullptr.
  CrossPromoAttribution* FindAttribution(const std::string& packageName);
  void IllegalAttribution(const std::string& packageName);
  void SaveAttribution(const CrossPromoItem& item);
  /// True when the reward is credited now or was before; false when it stays owed.
  bool ReceiveReward(const CrossPromoItem& item);
  /// Tries again every owed reward (clicked, installed, not received).
  void PayOwedRewards();
  void OnDownloadButtonClicked();
  void Save();

  bool rewardOwed = false;
  engine::SubscriptionSet subscriptions;
  static inline IRewardHandler* rewardHandler = nullptr;
  static inline engine::Ref<HalvoraCrossPromoManager> instance;
};

}  // namespace Wexlor::HalvoraExternals::CrossPromo

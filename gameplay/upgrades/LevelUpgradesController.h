#pragma once
// The stage's upgrade ladder. Killed units' experience fills the experience bar; when the bar
// has filled up to the threshold of the current rung (the animation has ended), the threshold is
// taken off the experience, the level goes to UpgradesStarted and, upgradesScreenShowDelay
// seconds of game time later, an offer of upgradesSelectCount upgrades of the rung is shown
// (capped upgrades replaced from the catalogue). A pick applies the upgrades' modifiers to the
// player's stats, keeps them in UpgradesService, moves the ladder on by one rung (the last rung
// is reused past the end) and sets the level to UpgradesCompleted. A reroll offers
// upgradesSelectCount catalogue upgrades. On Started the picks of the level's earlier stages are
// applied again 0.1 s of game time later; Completed and Failed stop further picks, Revive and
// Started allow them again.
//
// While an offer is open (from UpgradesStarted to UpgradesCompleted, whoever raised it) arriving
// experience is counted but starts no pick; once the pick is applied, experience that has reached
// the next threshold starts the next pick. So the level is paused once per offer.
//
// Experience and ladder position start from zero with every stage scene.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/stats/IStatsOwner.h"
#include "combat/stats/IStatsProvider.h"
#include "core/boot/ILevelsManager.h"
#include "gameplay/upgrades/LevelUpgradesData.h"
#include "gameplay/upgrades/UpgradeData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

class LevelUpgradesController : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "LevelUpgradesController";
  /// At most this many catalogue draws replace capped upgrades in one offer.
  static constexpr int MaxReplacementDraws = 64;
  /// Seconds of game time between Started and the repeat of the level's earlier picks.
  static constexpr float ReapplyDelay = 0.1f;

  int upgradesSelectCount = 3;
  /// Seconds of game time between UpgradesStarted and the offer.
  float upgradesScreenShowDelay = 1.0f;

  /// The stats of the running stage's player (null while there is none, or once it is gone).
  static Core::Stats::IStatsProvider* StatsProvider();

  /// Takes the stage's ladder (kept by reference: the rungs remember their last offers) and the
  /// player, and starts listening.
  void Initialize(std::vector<LevelUpgradesData>& upgradesData, Core::Stats::IStatsOwner* statsOwner);

  /// The rung of the next pick (the last rung once the index has passed it; null without rungs).
  LevelUpgradesData* CurrentUpgradeData() const;
  /// requireExp of the current rung (at least 1).
  float ExpValueToUpgrade() const;
  int CurrentUpgradeIndex() const { return currentUpgradeIndex; }
  float CurrentExpValue() const { return currentExpValue; }
  bool IsLevelCompleted() const { return isLevelCompleted; }
  bool IsOfferOpen() const { return isOfferOpen; }

  /// The offer rules after the draw: capped upgrades (a modifier's stat at its maximum in
  /// `stats`, once per such modifier) are removed, one occurrence each, and the missing places
  /// are filled with catalogue upgrades that change none of the capped upgrade's stats, in passes
  /// over the capped list (a pass is not cut short, so the offer can grow past `selectCount`). The
  /// draws are bounded (MaxReplacementDraws): an offer that cannot be filled comes back short.
  static std::vector<UpgradeData*> ReplaceCappedUpgrades(std::vector<UpgradeData*> offers,
                                                         Core::Stats::IStatsProvider* stats, int selectCount);

  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("upgradesSelectCount", upgradesSelectCount);
    v("upgradesScreenShowDelay", upgradesScreenShowDelay);
  }

 private:
  void OnExpAdded(float value);
  void Upgrade();
  std::function<void()> UpgradeStep();
  void ShowOffer();
  void OnUpgradesSelected(const std::vector<std::string>& ids);
  void OnRefreshRequested();
  void OnLevelStateChanged(LevelState state);
  void ReapplyUpgrades();
  float BarValue() const;

  std::vector<LevelUpgradesData>* upgradesData = nullptr;
  int currentUpgradeIndex = 0;
  float currentExpValue = 0.0f;
  bool isLevelCompleted = false;
  bool isOfferOpen = false;
  engine::SubscriptionSet subscriptions;
  tween::Tween showDelay;
  tween::Tween reapplyDelay;

  static inline engine::Ref<engine::Object> statsOwnerObject;
  static inline Core::Stats::IStatsProvider* statsProvider = nullptr;
  static inline const LevelUpgradesController* statsSetter = nullptr;
};

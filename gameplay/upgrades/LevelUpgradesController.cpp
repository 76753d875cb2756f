#include "gameplay/upgrades/LevelUpgradesController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/services/Service.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/upgrades/AllUpgradesData.h"
#include "gameplay/upgrades/LevelExpProvider.h"
#include "gameplay/upgrades/UpgradesService.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "platform/engine/Debug.h"

using Core::Upgrades::AllUpgradesData;
using Infrastructure::Services::Service;

Core::Stats::IStatsProvider* LevelUpgradesController::StatsProvider() {
  // A player that has been destroyed no longer offers its stats.
  if (statsProvider != nullptr && !statsOwnerObject) return nullptr;
  return statsProvider;
}

void LevelUpgradesController::Initialize(std::vector<LevelUpgradesData>& data, Core::Stats::IStatsOwner* statsOwner) {
  upgradesData = &data;
  currentUpgradeIndex = 0;
  currentExpValue = 0.0f;
  isLevelCompleted = false;
  isOfferOpen = false;
  statsProvider = statsOwner != nullptr ? statsOwner->StatsProvider() : nullptr;
  statsOwnerObject = dynamic_cast<engine::Object*>(statsOwner);
  if (statsProvider != nullptr && !statsOwnerObject) statsOwnerObject = this;  // an owner outside the scene tree
  statsSetter = this;
  if (data.empty()) engine::Debug::LogError("Something wrong: the stage has no upgrade rungs; experience gives no picks.");
  UpgradesUIProvider::UpdateProgressBarImmediately(0.0f);

  // A second Initialize replaces the subscriptions.
  subscriptions.Reset();
  subscriptions.Add(LevelExpProvider::ExpAddRequest.Subscribe([this](float value) { OnExpAdded(value); }));
  subscriptions.Add(UpgradesUIProvider::RefreshUpgradesRequest.Subscribe([this] { OnRefreshRequested(); }));
  subscriptions.Add(UpgradesUIProvider::UpgradesSelectedRequest.Subscribe(
      [this](const std::vector<std::string>& ids) { OnUpgradesSelected(ids); }));
  subscriptions.Add(Core::Level::ILevelsManager::OnLevelStateChanged.Subscribe(
      [this](LevelState state) { OnLevelStateChanged(state); }));
}

void LevelUpgradesController::OnDestroy() {
  subscriptions.Reset();
  showDelay.Kill();
  reapplyDelay.Kill();
  if (statsSetter == this) {
    statsSetter = nullptr;
    statsProvider = nullptr;
    statsOwnerObject.Reset();
  }
}

LevelUpgradesData* LevelUpgradesController::CurrentUpgradeData() const {
  if (upgradesData == nullptr || upgradesData->empty()) return nullptr;
  const size_t index = std::min(static_cast<size_t>(std::max(currentUpgradeIndex, 0)), upgradesData->size() - 1);
  return &(*upgradesData)[index];
}

float LevelUpgradesController::ExpValueToUpgrade() const {
  const LevelUpgradesData* rung = CurrentUpgradeData();
  if (rung == nullptr) return 0.0f;
  // A threshold below 1 (bad data) would divide by zero or give a pick per experience point.
  return static_cast<float>(std::max(rung->requireExp, 1));
}

float LevelUpgradesController::BarValue() const {
  const float threshold = ExpValueToUpgrade();
  if (threshold <= 0.0f) return 0.0f;
  return currentExpValue >= threshold ? 1.0f : currentExpValue / threshold;
}

void LevelUpgradesController::OnExpAdded(float value) {
  currentExpValue += value;
  if (CurrentUpgradeData() == nullptr) return;
  const bool full = currentExpValue >= ExpValueToUpgrade();
  // While an offer is open the bar still moves but starts no pick: the experience waits for the
  // pick to be applied (OnUpgradesSelected).
  if (full && !isOfferOpen)
    UpgradesUIProvider::UpdateProgressBar(BarValue(), UpgradeStep());
  else
    UpgradesUIProvider::UpdateProgressBar(BarValue(), {});
}

std::function<void()> LevelUpgradesController::UpgradeStep() {
  // The bar's animation may outlive the controller (the bar is not part of the stage's objects).
  engine::Ref<LevelUpgradesController> alive(this);
  return [alive] {
    if (LevelUpgradesController* self = alive.Get()) self->Upgrade();
  };
}

void LevelUpgradesController::Upgrade() {
  if (isLevelCompleted || isOfferOpen || CurrentUpgradeData() == nullptr) return;
  const float threshold = ExpValueToUpgrade();
  if (currentExpValue < threshold) return;
  currentExpValue -= threshold;
  UpgradesUIProvider::UpdateProgressBarImmediately(currentExpValue / threshold);
  isOfferOpen = true;
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesStarted);
  showDelay.Kill();
  showDelay = tween::DelayedCall(upgradesScreenShowDelay, [this] { ShowOffer(); }).SetTarget(gameObject());
}

void LevelUpgradesController::ShowOffer() {
  if (isLevelCompleted) {
    // The stage ended meanwhile: no offer; a revive may start picks again.
    isOfferOpen = false;
    return;
  }
  LevelUpgradesData* rung = CurrentUpgradeData();
  if (rung == nullptr) return;
  std::vector<UpgradeData*> offers =
      ReplaceCappedUpgrades(rung->GetUpgrades(upgradesSelectCount), StatsProvider(), upgradesSelectCount);
  if (offers.empty()) {
    // An empty rung pool: the catalogue stands in, as for a reroll.
    engine::Debug::LogError("Something wrong: the upgrade rung has nothing to offer; catalogue upgrades are offered.");
    offers = AllUpgradesData::GetRandomData(upgradesSelectCount);
  }
  if (offers.empty()) {
    // Nothing at all to offer: the pick ends empty so the level does not stay paused.
    engine::Debug::LogError("Something wrong: no upgrade can be offered; the pick is skipped.");
    OnUpgradesSelected({});
    return;
  }
  UpgradesUIProvider::ShowUpgradesScreen(offers);
}

std::vector<UpgradeData*> LevelUpgradesController::ReplaceCappedUpgrades(std::vector<UpgradeData*> offers,
                                                                         Core::Stats::IStatsProvider* stats,
                                                                         int selectCount) {
  std::vector<UpgradeData*> capped;
  if (stats != nullptr) {
    for (UpgradeData* offer : offers) {
      if (offer == nullptr) continue;
      for (const auto& modifier : offer->modifiers) {
        Core::Stats::Stat* stat = nullptr;
        if (stats->TryGetStat(modifier.statType, stat) && stat != nullptr && stat->IsMaxValueReached())
          capped.push_back(offer);
      }
    }
  }
  for (UpgradeData* c : capped) {
    auto it = std::find(offers.begin(), offers.end(), c);
    if (it != offers.end()) offers.erase(it);
  }
  int missing = selectCount - static_cast<int>(offers.size());
  // Passes over the capped list, each capped entry drawing once; the draws are bounded, since a
  // catalogue in which every upgrade shares a stat with a capped one would never fill the offer.
  int draws = 0;
  while (missing > 0 && !capped.empty() && draws < MaxReplacementDraws) {
    for (UpgradeData* c : capped) {
      if (draws >= MaxReplacementDraws) break;
      ++draws;
      UpgradeData* replacement = AllUpgradesData::GetRandomData();
      if (replacement == nullptr) {
        draws = MaxReplacementDraws;  // an empty catalogue
        break;
      }
      if (c->HasModifiers(replacement->modifiers)) continue;
      offers.push_back(replacement);
      --missing;
    }
  }
  if (missing > 0)
    engine::Debug::LogWarning(fmt::format("The upgrade offer holds {} of {} upgrades: no more could be found.",
                                          offers.size(), selectCount));
  return offers;
}

void LevelUpgradesController::OnUpgradesSelected(const std::vector<std::string>& ids) {
  std::vector<UpgradeData*> picked;
  Core::Stats::IStatsProvider* stats = StatsProvider();
  for (const std::string& id : ids) {
    UpgradeData* upgrade = AllUpgradesData::GetData(id);  // an unknown id is logged and applies nothing
    if (upgrade == nullptr) continue;
    picked.push_back(upgrade);
    if (stats != nullptr)
      for (const auto& modifier : upgrade->modifiers) stats->AddModifier(modifier);
  }
  if (Service::Has<UpgradesService>())
    Service::Get<UpgradesService>().AddUpgrades(picked);
  else
    engine::Debug::LogError("Something wrong: no UpgradesService is registered; the pick is not kept for later stages.");
  ++currentUpgradeIndex;
  isOfferOpen = false;
  // The bar shows the experience left over against the new rung's threshold.
  UpgradesUIProvider::UpdateProgressBarImmediately(BarValue());
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesCompleted);
  // Experience that arrived during the offer and reaches the next threshold starts the next pick.
  if (!isLevelCompleted && !isOfferOpen && CurrentUpgradeData() != nullptr && currentExpValue >= ExpValueToUpgrade())
    UpgradesUIProvider::UpdateProgressBar(1.0f, UpgradeStep());
}

void LevelUpgradesController::OnRefreshRequested() {
  UpgradesUIProvider::RefreshUpgrades(AllUpgradesData::GetRandomData(upgradesSelectCount));
}

void LevelUpgradesController::OnLevelStateChanged(LevelState state) {
  switch (state) {
    case LevelState::Started:
      isLevelCompleted = false;
      isOfferOpen = false;
      reapplyDelay.Kill();
      reapplyDelay = tween::DelayedCall(ReapplyDelay, [this] { ReapplyUpgrades(); }).SetTarget(gameObject());
      break;
    case LevelState::Completed:
    case LevelState::Failed:
      isLevelCompleted = true;
      break;
    case LevelState::Revive:
      isLevelCompleted = false;
      isOfferOpen = false;
      break;
    case LevelState::UpgradesStarted:
      // An offer opened by someone else (the forced upgrade, an obstacle's reward).
      isOfferOpen = true;
      break;
    case LevelState::UpgradesCompleted:
      isOfferOpen = false;
      break;
    default:
      break;
  }
}

void LevelUpgradesController::ReapplyUpgrades() {
  Core::Stats::IStatsProvider* stats = StatsProvider();
  if (stats == nullptr || !Service::Has<UpgradesService>()) return;
  for (UpgradeData* upgrade : Service::Get<UpgradesService>().currentUpgrades)
    if (upgrade != nullptr)
      for (const auto& modifier : upgrade->modifiers) stats->AddModifier(modifier);
}

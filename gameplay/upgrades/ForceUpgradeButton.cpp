/*
 * Carries a click on the button through to an upgrade offer. OnEnable subscribes to the button, a
 * click asks for a rewarded ad, and the ad's callback runs PowerUp only if the reward was earned.
 * PowerUp changes the level state, draws from the table built in Awake, has capped upgrades
 * replaced and shows the screen.
 */
#include "gameplay/upgrades/ForceUpgradeButton.h"

#include <fmt/format.h>

#include "combat/actors/IPlayerFactory.h"
#include "core/ads/AdsProvider.h"
#include "core/extensions/RandomExtensions.h"
#include "core/ui/IWarningUIProvider.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "gameplay/upgrades/LevelUpgradesController.h"
#include "gameplay/upgrades/UpgradesUIProvider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/haptics/Haptics.h"

using Infrastructure::Services::AdsProvider;

// The table is built on Awake, in the frame the button comes up, so that its first frame of play
// allocates nothing; the rules are read at Start, when the ads provider has its remote values.
void ForceUpgradeButton::Awake() {
  byLevelType.clear();
  for (const LevelUpgradeData& entry : upgradesData) {
    if (!byLevelType.emplace(entry.levelType, entry).second)
      engine::Debug::LogError(fmt::format("Something wrong: {} lists level type {} twice; the first entry is kept.",
                                          gameObject()->name, static_cast<int>(entry.levelType)));
  }
}

void ForceUpgradeButton::Start() {
  if (!AdsProvider::Remote().isForcePowerUpEnabled) gameObject()->SetActive(false);
}

void ForceUpgradeButton::OnEnable() {
  click.Reset();
  if (engine::Button* b = button.Get()) click = b->onClick.Subscribe([this] { OnButtonClicked(); });
}

void ForceUpgradeButton::OnButtonClicked() {
  // The callback may run after the button has been destroyed, so it captures a Ref and gives up
  // when that yields null.
  engine::Ref<ForceUpgradeButton> alive(this);
  const bool shown = AdsProvider::TryShowRewarded(RewardedPlace, [alive](bool earned) {
    ForceUpgradeButton* self = alive.Get();
    if (self == nullptr || !earned) return;
    self->PowerUp();
    // PowerUp has already counted this use, so a limit of 2 hides the button right after the
    // second earned ad.
    if (self->usageCount >= AdsProvider::Remote().forcePowerUpMaxCountOnLevel) self->gameObject()->SetActive(false);
  });
  if (!shown) Core::UI::Providers::INoRvAvailableWarningUIProvider::Show();
  haptics::Haptics::MediumTap();
}

void ForceUpgradeButton::PowerUp() {
  // Raised before the draw, so a listening LevelUpgradesController already treats an offer as open
  // and starts no pick of its own.
  GameLevelsManager::ChangeLevelState(LevelState::UpgradesStarted);
  std::vector<UpgradeData*> offers;
  auto it = byLevelType.find(LevelType::Radial);
  if (it == byLevelType.end()) {
    engine::Debug::LogError(fmt::format("Something wrong: {} has no upgrades for the Radial level type.", gameObject()->name));
  } else {
    // Drawing from a copy keeps the entry's list whole for the next use.
    std::vector<UpgradeData*> pool = it->second.upgradesData;
    std::vector<UpgradeData*> recent;
    for (int i = 0; i < upgradesCount; ++i) {
      UpgradeData* pick = Extensions::GetNotRepeatItem(pool, recent, upgradesCount);
      if (pick == nullptr) break;
      offers.push_back(pick);
    }
  }
  // Stays null without a player factory, and then no upgrade counts as capped.
  Core::Stats::IStatsProvider* stats = nullptr;
  if (Core::Characters::IPlayerFactory* factory = Core::Characters::IPlayerFactory::Instance) stats = factory->PlayerStatsProvider();
  offers = LevelUpgradesController::ReplaceCappedUpgrades(std::move(offers), stats, upgradesCount);
  UpgradesUIProvider::ShowUpgradesScreen(offers);
  ++usageCount;
}

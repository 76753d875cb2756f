/*
 * Turns the saved level and the current pass over the catalogue into a theme and publishes it
 * through static state. The rules are copied from the asset into `remote`, sorted there, and read
 * on each level change. Listeners can either wait for the event or ask for the current theme, as
 * the changers do when enabled.
 */
#include "gameplay/environment/ArtSettingsService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/extensions/NumberExtensions.h"
#include "gameplay/levels/GameLevelsManager.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

namespace Core::EnvironmentSettings {

ArtSettingsService::RemoteData ArtSettingsService::remote;

void ArtSettingsService::OnServiceCreated() {
  // The rules must be in `remote` first, because Initialize reads isEnabled and picks a theme from
  // them.
  HandleRemoteData();
  Initialize();
}

void ArtSettingsService::OnServiceDestroyed() { levelChanged.Reset(); }

void ArtSettingsService::HandleRemoteData(RemoteDataBase*) {
  OverwriteFromRemote(isOverwriteDataFromRemote, HalvoraSpace::HalvoraManager::remoteConfig.ArtSettingsData, remoteData,
                      "ArtSettingsData");
  remote = remoteData;
  // Sorts the published copy and leaves remoteData in its own order; entries with equal `order`
  // keep their list order.
  std::stable_sort(remote.settingsOrders.begin(), remote.settingsOrders.end(),
                   [](const SettingsOrder& a, const SettingsOrder& b) { return a.order < b.order; });
}

void ArtSettingsService::Initialize() {
  // When disabled, no theme is picked and no level change is followed, so the current theme stays.
  if (!remote.isEnabled) return;
  UpdateSetting();
  levelChanged = GameLevelsManager::OnLevelChanged.Subscribe([](int level) { SetSettingForLevel(level); });
}

void ArtSettingsService::UpdateSetting() { SetSettingForLevel(GameLevelsManager::CurrentLevelIndex()); }

void ArtSettingsService::SetSetting(ArtSetting artSetting) {
  currentSetting = artSetting;
  OnSettingChanged.Invoke(artSetting);
}

int ArtSettingsService::SettingIndexFor(const RemoteData& rules, int level, int cycle) {
  const int count = static_cast<int>(rules.settingsOrders.size());
  if (count == 0 || rules.settingsChangeStep < 1) return -1;
  const int block = static_cast<int>(std::ceil(static_cast<float>(level) / static_cast<float>(rules.settingsChangeStep)));
  // With a step of 4, levels 1 to 4 are block 1 and level 5 is block 2, so level 5 gives 1 in pass
  // 1, or 2 in pass 2 with an offset of 1. The 64-bit product cannot overflow.
  const long long raw = static_cast<long long>(block - 1) + static_cast<long long>(rules.cycleOrderOffset) * (cycle - 1);
  const int clampedRaw = static_cast<int>(std::clamp<long long>(raw, -1'000'000'000LL, 1'000'000'000LL));
  return std::clamp(Extensions::ToCycledIndex(clampedRaw, count, 0), 0, count - 1);
}

void ArtSettingsService::SetSettingForLevel(int level) {
  const int index = SettingIndexFor(remote, level, GameLevelsManager::CurrentLevelsCycle());
  if (index < 0) {
    engine::Debug::LogError("ArtSettingsService: the theme rules have no orders or a change step below 1 (" +
                            std::to_string(remote.settingsChangeStep) + "); the theme stays as it is.");
    return;
  }
  const ArtSetting theme = remote.settingsOrders[static_cast<size_t>(index)].setting;
  if (theme == currentSetting) return;
  // Stored before the event, so a listener that reads CurrentSetting already sees the new theme.
  currentSetting = theme;
  OnSettingChanged.Invoke(theme);
}

void ArtSettingsService::ForgetPublished() {
  remote = RemoteData{};
  currentSetting = ArtSetting::Hills;
}

}  // namespace Core::EnvironmentSettings

/*
 * Entering the state does two independent things in order: it asks the registered levels manager
 * for a load, then decides whether to schedule the banner. A missing manager is logged and does
 * not stop the banner step.
 */
#include "core/boot/GameLoopState.h"

#include "core/ads/AdsProvider.h"
#include "core/boot/ILevelsManager.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Tween.h"

namespace Core::Infrastructure::GameStates {

using ::Infrastructure::Services::AdsProvider;

void GameLoopState::Enter() {
  LoadGameLevel();
  ShowBannerAfterDelay();
}

void GameLoopState::LoadGameLevel() {
  if (Level::ILevelsManager* levels = Level::ILevelsManager::Instance) {
    levels->LoadCurrentLevel();
  } else {
    engine::Debug::LogError("No levels manager is registered; no level is loaded.");
  }
}

void GameLoopState::ShowBannerAfterDelay() {
  using ::Infrastructure::Services::PersistentData;
  using ::Infrastructure::Services::Service;
  // Compared with exactly 1, so a save at any other index returns before the remote rules are
  // read.
  if (Service::Get<PersistentData>().general->gameLevelIndex.value() != 1) return;
  const AdsProvider::RemoteData& rules = AdsProvider::Remote();
  if (!rules.isStartBannerEnabled) return;
  tween::DelayedCall(rules.showBannerDelay, [] { AdsProvider::ShowBanner(); });
}

}  // namespace Core::Infrastructure::GameStates

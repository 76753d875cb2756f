/*
 * Creates the in-game ad loader on scene start, and switches off placements when purchases or the
 * remote rules exclude them.
 */
#include "core/ads/InGameAdPlacements.h"

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"
#include "platform/engine/Debug.h"
#include "publisher_sdk/HalvoraManager.h"

namespace Infrastructure::Services {

void InGameAdSdkSpawner::ManualStart() {
  if (inGameAdLoader == nullptr) {
    engine::Debug::LogError("InGameAdSdkSpawner: no in-game ad loader is set.");
    return;
  }
  engine::Instantiate(inGameAdLoader);
}

void InGameAdPlacementDisabler::OnEnable() {
  // The object deactivates itself, so the test runs again only after something else reactivates
  // it.
  if (!IsInGameAdEnabled()) gameObject()->SetActive(false);
}

bool InGameAdPlacementDisabler::IsInGameAdEnabled() {
  // Any one reason is enough to refuse; the stored reward flag is read only if the no-ads test has
  // not refused already.
  return !IsDisabledByNoADS() && !IsDisabledByNoRV() && AdsProvider::Remote().isInGameAdEnabled;
}

bool InGameAdPlacementDisabler::IsDisabledByNoADS() {
  return HalvoraSpace::HalvoraManager::noAds && AdsProvider::Remote().isNoAdsDisableInGameAd;
}

bool InGameAdPlacementDisabler::IsDisabledByNoRV() {
  return Service::Get<PersistentData>().general->autoRvEnabled.value() && AdsProvider::Remote().isNoRvDisableInGameAd;
}

}  // namespace Infrastructure::Services

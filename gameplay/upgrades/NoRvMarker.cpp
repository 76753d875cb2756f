#include "gameplay/upgrades/NoRvMarker.h"

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/Service.h"

void NoRvMarker::OnEnable() {
  engine::GameObject* m = marker.Get();
  if (m == nullptr) return;
  // Without the saved data (a scene shown outside the game) the flag reads as off.
  const bool autoReward = Infrastructure::Services::Service::Has<Infrastructure::Services::PersistentData>() &&
                          Infrastructure::Services::AdsProvider::IsAutoRewardEnabled();
  m->SetActive(autoReward);
}

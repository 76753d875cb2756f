/*
 * Forwards the performance controller's requests to the game and keeps no state. The quality level
 * is looked up through the service registry on every call, so PersistentData may be registered
 * after Plug. The events are handed out as references to those of AdsProvider and SceneLoader, so
 * a subscription lands on the source itself.
 */
#include "core/services/PerformanceServices.h"

#include "core/ads/AdsProvider.h"
#include "core/saves/PersistentData.h"
#include "core/services/SceneLoader.h"
#include "core/services/Service.h"
#include "platform/engine/Debug.h"
#include "platform/engine/input/QualitySettings.h"

namespace Infrastructure::Services {

int PerformanceServices::GetQualitySettings() {
  if (!Service::Has<PersistentData>()) return engine::QualitySettings::GetQualityLevel();
  return Service::Get<PersistentData>().general->qualitySettings.value();
}

void PerformanceServices::SetQualitySettings(int qualityLevel) {
  // Service::Get throws when nothing is registered, so Has is asked first. The getter can fall
  // back to the engine's level, but here the new level is dropped.
  if (!Service::Has<PersistentData>()) {
    engine::Debug::LogError("Adaptive performance: PersistentData is not registered; the quality level is not saved.");
    return;
  }
  Service::Get<PersistentData>().general->qualitySettings.SetValue(qualityLevel);
}

engine::Event<>& PerformanceServices::OnInterstitialStart() { return AdsProvider::OnInterstitialStart; }
engine::Event<>& PerformanceServices::OnInterstitialEnd() { return AdsProvider::OnInterstitialEnd; }
engine::Event<>& PerformanceServices::OnRewardedStart() { return AdsProvider::OnRewardedStart; }
engine::Event<const std::string&>& PerformanceServices::OnRewardedEnd() { return AdsProvider::OnRewardedEnd; }
engine::Event<>& PerformanceServices::OnLevelLoadStart() { return SceneLoader::OnLevelLoadStart; }
engine::Event<>& PerformanceServices::OnLevelLoadEnd() { return SceneLoader::OnLevelLoadEnd; }

void PerformanceServices::Plug() {
  // The function-local static is built on the first call and lives until the program ends, so the
  // published pointer stays valid and a repeated Plug publishes the same object.
  static PerformanceServices services;
  Wexlor::Perfomance::IPerformanceServices::Instance = &services;
}

}  // namespace Infrastructure::Services

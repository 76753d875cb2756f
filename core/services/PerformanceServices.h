#pragma once
// The game's services as the adaptive performance controller (a studio package) sees them: the
// stored "quality_settings" of PersistentData, the ad events of AdsProvider and the level-load
// events of SceneLoader. Plugged in by Core::CoreLibrary::Register.
#include <string>

#include "studio/performance/IPerformanceServices.h"

namespace Infrastructure::Services {

class PerformanceServices : public Wexlor::Perfomance::IPerformanceServices {
 public:
  /// The registered PersistentData's value; the level in use when there is none.
  int GetQualitySettings() override;
  void SetQualitySettings(int qualityLevel) override;
  engine::Event<>& OnInterstitialStart() override;
  engine::Event<>& OnInterstitialEnd() override;
  engine::Event<>& OnRewardedStart() override;
  engine::Event<const std::string&>& OnRewardedEnd() override;
  engine::Event<>& OnLevelLoadStart() override;
  engine::Event<>& OnLevelLoadEnd() override;

  /// The one instance, set as IPerformanceServices::Instance.
  static void Plug();
};

}  // namespace Infrastructure::Services

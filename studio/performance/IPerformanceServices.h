#pragma once
// What the adaptive performance controller needs of the game's services, which live above the
// studio packages: the saved quality level (the general stored value "quality_settings") and the
// static events that pause measuring (an interstitial or rewarded ad on screen, a level load).
// The core implements it over PersistentData, AdsProvider and SceneLoader and sets Instance
// when its types are registered.
#include <string>

#include "platform/engine/Event.h"

namespace Wexlor::Perfomance {

class IPerformanceServices {
 public:
  virtual ~IPerformanceServices() = default;

  /// The saved "quality_settings".
  virtual int GetQualitySettings() = 0;
  /// Stores "quality_settings" (written when it changed).
  virtual void SetQualitySettings(int qualityLevel) = 0;

  virtual engine::Event<>& OnInterstitialStart() = 0;
  virtual engine::Event<>& OnInterstitialEnd() = 0;
  virtual engine::Event<>& OnRewardedStart() = 0;
  /// Carries the place name.
  virtual engine::Event<const std::string&>& OnRewardedEnd() = 0;
  virtual engine::Event<>& OnLevelLoadStart() = 0;
  virtual engine::Event<>& OnLevelLoadEnd() = 0;

  /// The game's services, or null before they are plugged in.
  static inline IPerformanceServices* Instance = nullptr;
};

}  // namespace Wexlor::Perfomance

#pragma once
// Something in a scene that dresses itself for an environment theme.
#include "gameplay/environment/ArtSetting.h"

namespace Core::EnvironmentSettings {

class IArtSettingChanger {
 public:
  virtual ~IArtSettingChanger() = default;
  virtual void SetSetting(ArtSetting setting) = 0;
};

}  // namespace Core::EnvironmentSettings

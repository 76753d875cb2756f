#pragma once
// Shows the model variant of the environment theme: every variant is switched off, then the
// objects listed for the theme are switched on (none for a theme it does not list). Applies the
// current theme whenever it is enabled and follows every announced change while enabled.
#include <map>
#include <string_view>
#include <vector>

#include "gameplay/environment/IArtSettingChanger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefField.h"

namespace Core::EnvironmentSettings {

class ArtSettingModelChanger : public engine::Behaviour, public IArtSettingChanger {
 public:
  static constexpr std::string_view TypeName = "Core.EnvironmentSettings.ArtSettingModelChanger";

  struct SettingData {
    ArtSetting setting = ArtSetting::None;
    std::vector<engine::Ref<engine::GameObject>> settingParts;
    template <class V>
    void Fields(V& v) {
      v("setting", setting);
      v("settingParts", settingParts);
    }
  };

  std::vector<SettingData> data;

  ArtSettingModelChanger() = default;

  void SetSetting(ArtSetting setting) override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }

 private:
  std::map<ArtSetting, const SettingData*> settingsDataMap;
  bool mapBuilt = false;
  engine::Subscription settingChanged;
};

}  // namespace Core::EnvironmentSettings

#pragma once
// Dresses one renderer for the environment theme: its materials become those listed for the
// theme; a theme it does not list leaves them. With `setOnEnable` it applies the current theme
// whenever it is enabled and follows every announced change while enabled; without it, its owner
// applies themes (as chain unit parts do).
#include <map>
#include <string_view>
#include <vector>

#include "gameplay/environment/IArtSettingChanger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefField.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Renderer.h"

namespace Core::EnvironmentSettings {

class ArtSettingMaterialChanger : public engine::Behaviour, public IArtSettingChanger {
 public:
  static constexpr std::string_view TypeName = "Core.EnvironmentSettings.ArtSettingMaterialChanger";

  struct SettingData {
    ArtSetting setting = ArtSetting::None;
    std::vector<engine::Material*> materials;
    template <class V>
    void Fields(V& v) {
      v("setting", setting);
      v("materials", materials);
    }
  };

  engine::Ref<engine::Renderer> meshRenderer;
  std::vector<SettingData> data;
  bool setOnEnable = true;

  ArtSettingMaterialChanger() = default;

  void SetSetting(ArtSetting setting) override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("meshRenderer", meshRenderer);
    v("data", data);
    v("setOnEnable", setOnEnable);
  }

 private:
  std::map<ArtSetting, const SettingData*> settingsDataMap;
  bool mapBuilt = false;
  engine::Subscription settingChanged;
};

}  // namespace Core::EnvironmentSettings

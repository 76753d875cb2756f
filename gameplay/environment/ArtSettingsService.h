#pragma once
// Picks the environment theme from the saved level number: `settingsChangeStep` consecutive levels
// share a theme, the themes follow `settingsOrders` (sorted by `order`), and every pass over the
// level catalogue shifts the order by `cycleOrderOffset`. Announces each change through
// OnSettingChanged. The theme is never saved; it is Hills until the service picks one.
//
// Remote values that would divide by zero or index an empty list (a step below 1, no orders) are
// logged and the theme stays as it is.
#include <string_view>
#include <vector>

#include "core/saves/RemoteDataBase.h"
#include "core/services/IService.h"
#include "gameplay/environment/ArtSetting.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Event.h"

namespace Core::EnvironmentSettings {

class ArtSettingsService : public engine::DataAsset,
                           public ::Infrastructure::Services::IService,
                           public IRemoteDataHandler {
 public:
  static constexpr std::string_view TypeName = "Core.EnvironmentSettings.ArtSettingsService";

  struct SettingsOrder {
    ArtSetting setting = ArtSetting::None;
    int order = 0;
    template <class V>
    void Fields(V& v) {
      v("setting", setting);
      v("order", order);
    }
  };

  /// Overlaid from the remote configuration's "ArtSettingsData" text.
  struct RemoteData : RemoteDataRecord<RemoteData> {
    bool isEnabled = true;
    int settingsChangeStep = 4;
    int cycleOrderOffset = 1;
    std::vector<SettingsOrder> settingsOrders;
    template <class V>
    void Fields(V& v) {
      v("isEnabled", isEnabled);
      v("settingsChangeStep", settingsChangeStep);
      v("cycleOrderOffset", cycleOrderOffset);
      v("settingsOrders", settingsOrders);
    }
  };

  bool isOverwriteDataFromRemote = true;
  RemoteData remoteData;

  static inline engine::Event<ArtSetting> OnSettingChanged;

  static const RemoteData& Remote() { return remote; }
  static ArtSetting CurrentSetting() { return currentSetting; }

  void OnServiceCreated() override;
  void OnServiceDestroyed() override;
  void HandleRemoteData(RemoteDataBase* data = nullptr) override;
  void Initialize();

  /// The theme for the saved level number.
  static void UpdateSetting();
  /// Sets and announces the theme, even when it is the current one.
  static void SetSetting(ArtSetting artSetting);
  /// The theme of `level` in the current pass; announced only when it changes.
  static void SetSettingForLevel(int level);
  /// The index into the sorted orders for a level and pass, or -1 for unusable rules.
  static int SettingIndexFor(const RemoteData& rules, int level, int cycle);
  /// Back to the state of a fresh process.
  static void ForgetPublished();

  template <class V>
  void Fields(V& v) {
    v("isOverwriteDataFromRemote", isOverwriteDataFromRemote);
    v("remoteData", remoteData);
  }

 private:
  static RemoteData remote;
  static inline ArtSetting currentSetting = ArtSetting::Hills;
  engine::Subscription levelChanged;
};

}  // namespace Core::EnvironmentSettings

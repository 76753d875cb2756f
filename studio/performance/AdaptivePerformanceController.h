#pragma once
// Picks the engine's graphics quality level. At its manual awake it applies the preset nearest to
// the saved "quality_settings" (on a tie the higher preset); then, while automatic changes are
// on, it measures the frame rate over a series of check windows (the lengths of checkFPSPause in
// seconds of game time, the last one repeating for ever) and, when the window's average, rounded
// half to even, is below the rounded target and more than setDownSettingsOffset frames per
// second under it, steps down to the next lower preset that allows automatic changes. No frame
// is counted while an interstitial or rewarded ad is up or a level is loading; a window in which
// no frame was counted changes nothing. The level in use is stored after every window.
//
// A scene component started by its scene's initialization queue (manual awake). Disabling it
// ends the measuring and its subscriptions.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "studio/boot/ManualOwners.h"
#include "studio/performance/IPerformanceServices.h"

namespace Wexlor::Perfomance {

class AdaptivePerformanceController : public engine::Behaviour, public Core::Infrastructure::IManualAwakeOwner {
 public:
  static constexpr std::string_view TypeName = "Wexlor.Perfomance.AdaptivePerformanceController";

  /// One quality preset (editor data).
  struct PresetSettings {
    /// The automatic step-down may choose this preset.
    bool isAutoChange = true;
    /// The engine quality level the preset applies.
    int qualityLevel = 0;
    /// Applies the preset; set at initialisation.
    std::function<void()> startPresetAction;

    template <class V>
    void Fields(V& v) {
      v("isAutoChange", isAutoChange);
      v("qualityLevel", qualityLevel);
    }
  };

  /// An editor switch; not read on a device.
  bool enableInEditor = false;
  /// The average frame rate of the last check window that counted frames.
  float avgFPS = 0;
  /// The current preset's level, for inspection.
  int qualityLevelDebug = 0;
  /// Frames per second wanted.
  int targetFPS = 60;
  /// How far (frames per second) the average must stay under the target before stepping down.
  int setDownSettingsOffset = 15;
  PresetSettings highQualityPreset{true, 2, {}};
  PresetSettings mediumQualityPreset{true, 1, {}};
  PresetSettings lowQualityPreset{true, 0, {}};
  /// Lengths of the successive check windows, in seconds of game time; the last repeats.
  std::vector<int> checkFPSPause{5, 10, 30};
  bool autoQualityEnabled = true;

  /// Raised after an automatic step-down with the new preset's level.
  static inline engine::Event<int> OnQualityChangeEvent;

  AdaptivePerformanceController() = default;

  /// Takes the game's services and calls Initialize.
  void ManualAwake() override;
  void Initialize();
  void EnableAutoSettings();
  void DisableAutoSettings();
  void SetHighSettings();
  void SetMediumSettings();
  void SetLowSettings();
  /// The decision after a check window.
  void ChoseSettings();

  /// The preset in use (none before initialisation).
  const PresetSettings* CurrentPreset() const { return curGraphicPreset; }
  /// Whether frames are counted now (not while an ad is up or a level loads).
  bool IsRecorded() const { return isRecorded; }
  int CurrentCheckIndex() const { return curCheckFPSIndex; }
  engine::Vector2 ScreenResolution() const { return screenResolution; }

  void OnDisable() override;

  template <class V>
  void Fields(V& v) {
    v("enableInEditor", enableInEditor);
    v("targetFPS", targetFPS);
    v("setDownSettingsOffset", setDownSettingsOffset);
    v("highQualityPreset", highQualityPreset);
    v("mediumQualityPreset", mediumQualityPreset);
    v("lowQualityPreset", lowQualityPreset);
    v("checkFPSPause", checkFPSPause);
    v("autoQualityEnabled", autoQualityEnabled);
  }

 private:
  engine::Routine CheckRoutine();
  engine::Routine RecordRoutine();
  void Apply(PresetSettings& preset, bool applyExpensiveChanges);
  static PresetSettings Settings(const PresetSettings& p) { return PresetSettings{p.isAutoChange, p.qualityLevel, {}}; }

  std::vector<PresetSettings*> settings;
  bool isRecorded = true;
  int curCheckFPSIndex = 0;
  float recordFPS = 0;
  int recordFrame = 0;
  engine::Vector2 screenResolution;
  PresetSettings* curGraphicPreset = nullptr;
  engine::RoutineHandle autoSettingsRoutine;
  engine::RoutineHandle recordFPSRoutine;
  IPerformanceServices* services = nullptr;
  engine::SubscriptionSet pauseListeners;
};

}  // namespace Wexlor::Perfomance

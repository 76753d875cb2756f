/*
 * Applies a starting quality preset and then lowers it when the measured frame rate is too poor.
 * Two routines share the sums recordFPS and recordFrame: RecordRoutine adds samples, and
 * CheckRoutine clears them, waits out a window, takes the average and calls ChoseSettings. Ad and
 * level-load events switch the sampling through isRecorded. Preset changes go through Apply, which
 * keeps curGraphicPreset in step with the engine. The automatic path only steps down; a higher
 * preset needs a direct call.
 */
#include "studio/performance/AdaptivePerformanceController.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/QualitySettings.h"
#include "platform/engine/input/Screen.h"

namespace Wexlor::Perfomance {

void AdaptivePerformanceController::ManualAwake() {
  services = IPerformanceServices::Instance;
  if (services == nullptr) {
    engine::Debug::LogError("Adaptive performance: the game's services are not there; the quality stays as it is.");
    return;
  }
  Initialize();
}

void AdaptivePerformanceController::Initialize() {
  screenResolution = engine::Vector2(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
  // Dropping the old subscriptions first keeps a repeated call from registering the handlers
  // twice.
  pauseListeners.Reset();
  if (services != nullptr) {
    pauseListeners += services->OnInterstitialStart().Subscribe([this] { isRecorded = false; });
    pauseListeners += services->OnRewardedStart().Subscribe([this] { isRecorded = false; });
    pauseListeners += services->OnLevelLoadStart().Subscribe([this] { isRecorded = false; });
    pauseListeners += services->OnInterstitialEnd().Subscribe([this] { isRecorded = true; });
    pauseListeners += services->OnRewardedEnd().Subscribe([this](const std::string&) { isRecorded = true; });
    pauseListeners += services->OnLevelLoadEnd().Subscribe([this] { isRecorded = true; });
  }
  lowQualityPreset.startPresetAction = [this] { SetLowSettings(); };
  mediumQualityPreset.startPresetAction = [this] { SetMediumSettings(); };
  highQualityPreset.startPresetAction = [this] { SetHighSettings(); };
  // The order from high to low matters twice: it settles ties below, and ChoseSettings takes the
  // first lower preset it meets.
  settings = {&highQualityPreset, &mediumQualityPreset, &lowQualityPreset};

  // The preset nearest to the saved level; on a tie the earlier (higher) one.
  const long saved = services != nullptr ? services->GetQualitySettings() : engine::QualitySettings::GetQualityLevel();
  PresetSettings* nearest = settings.front();
  for (PresetSettings* preset : settings) {
    // The strict comparison keeps the earlier preset on a tie. With levels 2, 1 and 0, a saved 5
    // has distances 3, 4 and 5 and gives the high preset.
    if (std::labs(preset->qualityLevel - saved) < std::labs(nearest->qualityLevel - saved)) nearest = preset;
  }
  // Running the action also sets curGraphicPreset, which the next line dereferences.
  nearest->startPresetAction();
  qualityLevelDebug = curGraphicPreset->qualityLevel;
  if (autoQualityEnabled) EnableAutoSettings();
}

// Neither stores the level nor raises OnQualityChangeEvent; ChoseSettings does both for automatic
// changes.
void AdaptivePerformanceController::Apply(PresetSettings& preset, bool applyExpensiveChanges) {
  curGraphicPreset = &preset;
  qualityLevelDebug = preset.qualityLevel;
  engine::QualitySettings::SetQualityLevel(preset.qualityLevel, applyExpensiveChanges);
}

void AdaptivePerformanceController::SetHighSettings() { Apply(highQualityPreset, true); }
void AdaptivePerformanceController::SetMediumSettings() { Apply(mediumQualityPreset, false); }
void AdaptivePerformanceController::SetLowSettings() { Apply(lowQualityPreset, false); }

void AdaptivePerformanceController::EnableAutoSettings() {
  // Stopping first keeps a second call from leaving two pairs of routines adding to the same sums.
  // The window index is not reset, so measuring goes on with the window length it had reached.
  DisableAutoSettings();
  // CheckRoutine clamps its index to size - 1, which would be -1 for an empty list.
  if (checkFPSPause.empty()) {
    engine::Debug::LogError("Adaptive performance: no check window lengths; the quality is not adapted.");
    return;
  }
  autoSettingsRoutine = engine::StartRoutine(CheckRoutine(), this);
}

void AdaptivePerformanceController::DisableAutoSettings() {
  recordFPS = 0;
  recordFrame = 0;
  engine::StopRoutine(autoSettingsRoutine);
  engine::StopRoutine(recordFPSRoutine);
}

void AdaptivePerformanceController::OnDisable() {
  // The routines are hosted here and end with it.
  pauseListeners.Reset();
}

engine::Routine AdaptivePerformanceController::CheckRoutine() {
  // The recording routine runs on for the whole run and each window takes and clears its sums.
  // That counts the same frames as stopping and restarting it for every window, without making
  // a new routine (an allocation) every few seconds.
  recordFPSRoutine = engine::StartRoutine(RecordRoutine(), this);
  for (;;) {
    recordFPS = 0;
    recordFrame = 0;
    // With windows of 5, 10 and 30 seconds, the index reaches 3 after the third window and is set
    // back to 2, so 30 repeats.
    if (curCheckFPSIndex >= static_cast<int>(checkFPSPause.size())) curCheckFPSIndex = static_cast<int>(checkFPSPause.size()) - 1;
    co_await engine::WaitForSeconds(static_cast<float>(checkFPSPause[static_cast<size_t>(curCheckFPSIndex)]));
    // A window that counted no frame (an ad or a load covered it) has no average.
    const bool measured = recordFrame > 0;
    if (measured) avgFPS = recordFPS / static_cast<float>(recordFrame);
    recordFPS = 0;
    recordFrame = 0;
    // The index also advances after a window without samples, so the next, usually longer, length
    // follows either way.
    ++curCheckFPSIndex;
    if (measured) {
      ChoseSettings();
    } else if (services != nullptr && curGraphicPreset != nullptr) {
      qualityLevelDebug = curGraphicPreset->qualityLevel;
      services->SetQualitySettings(curGraphicPreset->qualityLevel);
    }
  }
}

engine::Routine AdaptivePerformanceController::RecordRoutine() {
  for (;;) {
    const float frameTime = engine::Time::unscaledDeltaTime();
    // A frame time of zero, which would divide by zero below, is not sampled.
    if (isRecorded && frameTime > 0) {
      // Each sample is a momentary rate, such as 50 for a frame of 0.02 s, and the average is the
      // plain mean of these rates.
      recordFPS += 1.0f / frameTime;
      ++recordFrame;
      co_await engine::WaitForSeconds(frameTime);
    } else {
      // Without this wait the loop would never yield while recording is paused.
      co_await engine::NextFrame();
    }
  }
}

void AdaptivePerformanceController::ChoseSettings() {
  if (curGraphicPreset == nullptr) return;
  if (std::isfinite(avgFPS)) {
    const float roundedAverage = std::nearbyint(avgFPS);
    const float roundedTarget = std::nearbyint(static_cast<float>(targetFPS));
    const float below = std::fabs(static_cast<float>(targetFPS) - avgFPS);
    // With a target of 60 and an offset of 15, an average of 45 is exactly 15 under and changes
    // nothing, while 44.8 is 15.2 under and steps down.
    if (roundedAverage < roundedTarget && below > static_cast<float>(setDownSettingsOffset)) {
      for (PresetSettings* preset : settings) {
        // A preset closed to automatic changes is passed over: from level 2, with level 1 closed,
        // the choice is 0.
        if (preset->qualityLevel < curGraphicPreset->qualityLevel && preset->isAutoChange) {
          preset->startPresetAction();
          OnQualityChangeEvent(preset->qualityLevel);
          // The action has already moved curGraphicPreset, so without this break the loop could go
          // on from level 2 through 1 to 0 in a single check.
          break;
        }
      }
    }
  }
  qualityLevelDebug = curGraphicPreset->qualityLevel;
  if (services != nullptr) services->SetQualitySettings(curGraphicPreset->qualityLevel);
}

}  // namespace Wexlor::Perfomance

#include "debug/DebugLibrary.h"

#include "debug/fps/FPSCounterMarker.h"
#include "debug/fps/FpsBenchmark.h"
#include "debug/fps/FpsCounter.h"
#include "debug/fps/FpsDisplay.h"
#include "debug/graph/Graph.h"
#include "debug/options/ArtSettingsLink.h"
#include "debug/options/DebugOptions.h"
#include "gameplay/environment/ArtSettingsService.h"
#include "platform/debug_panel/DebugPanel.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/Startup.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "screens/ScreensLibrary.h"

namespace DebugTools {

// The two enums carry the same numbers (saved and remote data use them).
static_assert(static_cast<int>(ArtSetting::Hills) == static_cast<int>(Core::EnvironmentSettings::ArtSetting::Hills) &&
              static_cast<int>(ArtSetting::Desert) == static_cast<int>(Core::EnvironmentSettings::ArtSetting::Desert) &&
              static_cast<int>(ArtSetting::Snow) == static_cast<int>(Core::EnvironmentSettings::ArtSetting::Snow) &&
              static_cast<int>(ArtSetting::Japan) == static_cast<int>(Core::EnvironmentSettings::ArtSetting::Japan) &&
              static_cast<int>(ArtSetting::Berlin) == static_cast<int>(Core::EnvironmentSettings::ArtSetting::Berlin) &&
              static_cast<int>(ArtSetting::Tropic) == static_cast<int>(Core::EnvironmentSettings::ArtSetting::Tropic));

void DebugLibrary::LinkArtSettings() {
  using Core::EnvironmentSettings::ArtSettingsService;
  ArtSettingsLink::UpdateSetting = [] { ArtSettingsService::UpdateSetting(); };
  ArtSettingsLink::SetSetting = [](ArtSetting setting) {
    ArtSettingsService::SetSetting(static_cast<Core::EnvironmentSettings::ArtSetting>(setting));
  };
}

void DebugLibrary::Register() {
  Screens::ScreensLibrary::Register();
  if (!engine::Libraries::FirstRegistration("debug")) return;
  using engine::TypeRegistry;
  LinkArtSettings();

  // A world reset ends the run's options and closes the panel; the next boot turns it on again.
  engine::World::AddResetHandler([] {
    DebugOptions::Shutdown();
    debug_panel::DebugPanel::Reset();
  });

  namespace Dev = Wexlor::DeveloperUtilities;
  TypeRegistry::RegisterComponent<Dev::FPSCounterMarker>();
  TypeRegistry::RegisterComponent<Dev::FpsCounter>();
  TypeRegistry::RegisterComponent<Dev::FpsDisplay>();
  TypeRegistry::RegisterComponent<Dev::FpsBenchmark>();
  TypeRegistry::RegisterComponent<Graph>();

  // After the studio packages' steps: the options exist in every build, the panel's trigger
  // (switched on by the boot for a debug configuration) decides whether they can be reached.
  engine::Startup::AddStep(engine::StartStep::AfterFirstScene, 20, [] { DebugOptions::OnStartup(); });
}

}  // namespace DebugTools

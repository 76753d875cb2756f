/*
 * Registers the core's content types with the engine's type registry in two groups: assets, which
 * are shared data objects, and components, which sit on game objects. It creates no instances.
 */
#include "core/boot/BootContentTypes.h"

#include "core/ads/AdsProvider.h"
#include "core/ads/InGameAdPlacements.h"
#include "core/audio/AudioComponents.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioService.h"
#include "core/boot/GameLoader.h"
#include "core/boot/SceneEntryPoint.h"
#include "core/services/LoadingScreen.h"
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "core/ui/UIChainProvider.h"
#include "core/ui/UIContainer.h"
#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"

namespace Core {

// A type that content files name must be registered before they load, so a new boot, ads, audio or
// UI type needs its line here.
void RegisterBootContentTypes() {
  using engine::TypeRegistry;
  TypeRegistry::RegisterAsset<::Infrastructure::Services::AdsProvider>();
  TypeRegistry::RegisterAsset<::Infrastructure::Services::AudioService>();
  TypeRegistry::RegisterAsset<::Audio::AudioData>();
  TypeRegistry::RegisterAsset<UI::Providers::UIChainProvider>();

  // The leading colons matter inside namespace Core: Infrastructure::GameLoader means
  // Core::Infrastructure, while ::Infrastructure starts at the global namespace. The same goes for
  // Audio and ::Audio below.
  TypeRegistry::RegisterComponent<Infrastructure::GameLoader>();
  TypeRegistry::RegisterComponent<::Infrastructure::UI::UIContainer>();
  TypeRegistry::RegisterComponent<::Audio::AudioPlayer>();
  TypeRegistry::RegisterComponent<::Audio::AudioOnButtonClick>();
  TypeRegistry::RegisterComponent<::Audio::AudioOnEnableSound>();
  TypeRegistry::RegisterComponent<::Audio::AudioVFXSoundTest>();
  TypeRegistry::RegisterComponent<Audio::AudioGameStateMusicPlayer>();
  TypeRegistry::RegisterComponent<Audio::AudioMusicAutoPlayer>();
  TypeRegistry::RegisterComponent<::Infrastructure::Services::InGameAdSdkSpawner>();
  TypeRegistry::RegisterComponent<::Infrastructure::Services::InGameAdPlacementDisabler>();
}

}  // namespace Core

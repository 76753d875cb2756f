/*
 * Brings up the core framework in a fixed order: the studio packages, the performance hook, the
 * handlers that reset static state, the content types and lastly the first scene. Everything after
 * the studio call sits behind a one-time test, so repeated calls neither stack reset handlers nor
 * register types again. The reset handlers exist because services keep static pointers and flags
 * that would otherwise carry over from one world to the next.
 */
#include "core/CoreLibrary.h"

#include "core/ads/AdsProvider.h"
#include "core/ads/InGameAdPlacements.h"
#include "core/audio/AudioComponents.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioListenerRotator.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioService.h"
#include "core/boot/GameLoader.h"
#include "core/boot/InitializationQueue.h"
#include "core/boot/SceneEntryPoint.h"
#include "core/generation/Rarity_WeightedGenerator.h"
#include "core/generation/WeightedGeneratorBase.h"
#include "core/helpers/AutoDespawnParticleSystem.h"
#include "core/helpers/DestroyAfterTime.h"
#include "core/helpers/TimerView.h"
#include "core/saves/PersistentData.h"
#include "core/services/InternetConnection.h"
#include "core/services/LoadingScreen.h"
#include "core/services/PerformanceServices.h"
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "core/states/StateParts.h"
#include "core/ui/UIChainProvider.h"
#include "core/ui/UIConfigurationHelper.h"
#include "core/ui/UIContainer.h"
#include "core/ui/widgets/CustomSlider.h"
#include "core/ui/widgets/ImprovedScrollRect.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/Startup.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "studio/StudioLibrary.h"

namespace Core {

void CoreLibrary::Register() {
  Wexlor::StudioLibrary::Register();
  // The studio registration above is made on every call, before this test; only the core part
  // below is limited to the first one.
  if (!engine::Libraries::FirstRegistration("core")) return;
  // The adaptive performance controller (a studio package) reads the saved quality level and
  // the ad and level-load events through this.
  ::Infrastructure::Services::PerformanceServices::Plug();
  using engine::TypeRegistry;
  using ::Infrastructure::Services::AdsProvider;
  using ::Infrastructure::Services::AudioService;

  // Assigning {} puts back the default-constructed configuration, so values set in one world don't
  // reach the next.
  engine::World::AddResetHandler([] { Core::UI::Foundation::UIConfigurationHelper::config = {}; });
  // Instance and the list of playing sounds are cleared together, so that after a reset neither
  // refers to the previous world.
  engine::World::AddResetHandler([] {
    AudioService::Instance = nullptr;
    AudioService::playingAudio.clear();
  });
  // Besides the pointer, this undoes a debug switch-off and drops a pending request; a flag left
  // set would make IsInterstitialAvailable refuse in the new world.
  engine::World::AddResetHandler([] {
    AdsProvider::Instance = nullptr;
    AdsProvider::IsInterstitialEnabled = true;
    AdsProvider::ResetRequest();
  });

  // Services, states and generators.
  TypeRegistry::RegisterAsset<::Infrastructure::Services::ServiceLocator>();
  TypeRegistry::RegisterAsset<::Infrastructure::Services::SceneLoader>();
  TypeRegistry::RegisterAsset<::Infrastructure::Services::InternetConnection>();
  TypeRegistry::RegisterAsset<::Infrastructure::Services::PersistentData>();
  TypeRegistry::RegisterAsset<Core::States::StateData>();
  TypeRegistry::RegisterAsset<Bool_WeightedGenerator>();
  TypeRegistry::RegisterAsset<Int_WeightedGenerator>();
  TypeRegistry::RegisterAsset<String_WeightedGenerator>();
  TypeRegistry::RegisterAsset<Rarity_WeightedGenerator>();
  // Components start here; the types above are data assets.
  TypeRegistry::RegisterComponent<Core::Infrastructure::InitializationQueue>();
  TypeRegistry::RegisterComponent<SceneEntryPoint>();
  TypeRegistry::RegisterComponent<Core::Infrastructure::LoadingScreen>();
  TypeRegistry::RegisterComponent<Core::Helpers::TimerView>();
  TypeRegistry::RegisterComponent<Core::Helpers::DestroyAfterTime>();
  TypeRegistry::RegisterComponent<Core::Helpers::AutoDespawnParticleSystem>();
  TypeRegistry::RegisterComponent<Core::Helpers::AutoDestroyParticleSystem>();

  // Boot, ads, audio and UI.
  TypeRegistry::RegisterAsset<AdsProvider>();
  TypeRegistry::RegisterAsset<AudioService>();
  TypeRegistry::RegisterAsset<::Audio::AudioData>();
  TypeRegistry::RegisterAsset<UI::Providers::UIChainProvider>();
  // Without a leading ::, this means Core::Infrastructure, whereas the next line names the global
  // Infrastructure.
  TypeRegistry::RegisterComponent<Infrastructure::GameLoader>();
  TypeRegistry::RegisterComponent<::Infrastructure::UI::UIContainer>();
  TypeRegistry::RegisterComponent<::Audio::AudioPlayer>();
  TypeRegistry::RegisterComponent<::Audio::AudioOnButtonClick>();
  TypeRegistry::RegisterComponent<::Audio::AudioOnEnableSound>();
  TypeRegistry::RegisterComponent<::Audio::AudioVFXSoundTest>();
  TypeRegistry::RegisterComponent<::Audio::AudioListenerRotator>();
  // These two players live in Core::Audio, and the audio types above with the leading :: live in
  // the global Audio namespace. Dropping or adding the :: would name a different type.
  TypeRegistry::RegisterComponent<Audio::AudioGameStateMusicPlayer>();
  TypeRegistry::RegisterComponent<Audio::AudioMusicAutoPlayer>();
  TypeRegistry::RegisterComponent<::Infrastructure::Services::InGameAdSdkSpawner>();
  TypeRegistry::RegisterComponent<::Infrastructure::Services::InGameAdPlacementDisabler>();
  TypeRegistry::RegisterComponent<CustomSlider>();
  TypeRegistry::RegisterComponent<::Helpers::UI::ImprovedScrollRect>();

  engine::Startup::SetFirstScene("Boot");
}

}  // namespace Core

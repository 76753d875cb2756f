/*
 * Fills the engine's type registry with nine data assets and nine components, so that content can
 * name them. It is one flat list that keeps no state of its own and has no test for a repeated
 * call. CoreLibrary::Register lists the same eighteen types among its own, so a type added or
 * renamed here usually needs the same change there.
 */
#include "core/ContentTypes.h"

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
#include "core/services/SceneLoader.h"
#include "core/services/ServiceLocator.h"
#include "core/states/StateParts.h"
#include "core/ui/widgets/CustomSlider.h"
#include "core/ui/widgets/ImprovedScrollRect.h"
#include "platform/engine/TypeRegistry.h"

namespace Core {

void RegisterContentTypes() {
  using engine::TypeRegistry;
  // The leading :: is needed: inside namespace Core, a plain Infrastructure would be looked up as
  // Core::Infrastructure first, which is a different namespace.
  TypeRegistry::RegisterAsset<::Infrastructure::Services::ServiceLocator>();
  TypeRegistry::RegisterAsset<::Infrastructure::Services::SceneLoader>();
  TypeRegistry::RegisterAsset<::Infrastructure::Services::InternetConnection>();
  TypeRegistry::RegisterAsset<::Infrastructure::Services::PersistentData>();
  TypeRegistry::RegisterAsset<Core::States::StateData>();
  TypeRegistry::RegisterAsset<Bool_WeightedGenerator>();
  TypeRegistry::RegisterAsset<Int_WeightedGenerator>();
  TypeRegistry::RegisterAsset<String_WeightedGenerator>();
  TypeRegistry::RegisterAsset<Rarity_WeightedGenerator>();

  // Behaviours go through RegisterComponent, while the data assets above use RegisterAsset.
  TypeRegistry::RegisterComponent<Core::Infrastructure::InitializationQueue>();
  TypeRegistry::RegisterComponent<SceneEntryPoint>();
  TypeRegistry::RegisterComponent<Core::Infrastructure::LoadingScreen>();
  TypeRegistry::RegisterComponent<Core::Helpers::TimerView>();
  TypeRegistry::RegisterComponent<Core::Helpers::DestroyAfterTime>();
  TypeRegistry::RegisterComponent<Core::Helpers::AutoDespawnParticleSystem>();
  TypeRegistry::RegisterComponent<Core::Helpers::AutoDestroyParticleSystem>();
  TypeRegistry::RegisterComponent<CustomSlider>();
  TypeRegistry::RegisterComponent<::Helpers::UI::ImprovedScrollRect>();
}

}  // namespace Core

#include "studio/StudioLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/Startup.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "publisher_sdk/PublisherSdkLibrary.h"
#include "studio/rate_popup/RatePopupAutoShower.h"
#include "studio/rate_popup/RatePopupController.h"
#include "studio/safe_area/SafeArea.h"
#include "studio/safe_area/SafeAreaLayout.h"
#include "studio/safe_area/SafeAreaVisualizer.h"

namespace Wexlor {

void StudioLibrary::Register() {
  HalvoraSpace::PublisherSdkLibrary::Register();
  if (!engine::Libraries::FirstRegistration("studio")) return;
  using engine::TypeRegistry;

  engine::World::AddResetHandler([] { Features::RatePopup::RatePopupController::ratePopupProvider.reset(); });

  TypeRegistry::RegisterComponent<Features::RatePopup::RatePopupAutoShower>();
  TypeRegistry::RegisterComponent<Helpers::SafeAreaLayout>();
  TypeRegistry::RegisterComponent<Helpers::SafeAreaVisualizer>();

  // After the publisher SDK's own steps (order 0).
  engine::Startup::AddStep(engine::StartStep::BeforeFirstScene, 10, [] { Helpers::SafeArea::Refresh(); });
  engine::Startup::AddStep(engine::StartStep::AfterFirstScene, 10,
                           [] { Features::RatePopup::RatePopupController::Initialize(); });
}

}  // namespace Wexlor

/*
 * Puts the studio packages into the engine in one call. Register first passes control to the
 * publisher SDK's registration, then, on the first call only, adds world reset handlers, component
 * types and start-up steps. Nothing is started here: the steps are stored as callbacks and the
 * engine runs them later, around the loading of the first scene. The reset handlers clear static
 * state that would otherwise outlive the world it belongs to.
 */
#include "studio/StudioLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/Startup.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "publisher_sdk/PublisherSdkLibrary.h"
#include "studio/crosspromo/HalvoraCrossPromo.h"
#include "studio/crosspromo/HalvoraCrossPromoManager.h"
#include "studio/crosspromo/HalvoraCrossPromoResourcesSetter.h"
#include "studio/crosspromo/HalvoraCrossPromoUI.h"
#include "studio/crosspromo/HalvoraCrossPromoWindowAnimation.h"
#include "studio/crosspromo/HalvoraCrossPromoWindowed.h"
#include "studio/crosspromo/Rotator.h"
#include "studio/crosspromo/UpDownScaler.h"
#include "studio/discord/HalvoraDiscord.h"
#include "studio/discord/HalvoraDiscordManager.h"
#include "studio/discord/HalvoraDiscordUI.h"
#include "studio/discord/HalvoraDiscordWindowAnimation.h"
#include "studio/discord/Rotator.h"
#include "studio/discord/UpDownScaler.h"
#include "studio/notifications/NotificationsController.h"
#include "studio/performance/AdaptivePerformanceController.h"
#include "studio/rate_popup/RatePopupAutoShower.h"
#include "studio/rate_popup/RatePopupController.h"
#include "studio/safe_area/SafeArea.h"
#include "studio/safe_area/SafeAreaLayout.h"
#include "studio/safe_area/SafeAreaVisualizer.h"
#include "studio/windows/WindowFreeze.h"

namespace Wexlor {

void StudioLibrary::Register() {
  // Stands ahead of the guard, so it is called on every Register call, even when the studio's own
  // part is skipped.
  HalvoraSpace::PublisherSdkLibrary::Register();
  // Without this guard a second call would add the handlers and steps again, and each package's
  // Initialize would be queued twice.
  if (!engine::Libraries::FirstRegistration("studio")) return;
  using engine::TypeRegistry;
  namespace CrossPromo = HalvoraExternals::CrossPromo;
  namespace Discord = HalvoraExternals::Discord;

  // A world reset destroys every window; no hold on the game's time survives it.
  engine::World::AddResetHandler([] { HalvoraExternals::WindowFreeze::ResetAll(); });
  // The provider is a static member, so destroying the world's objects does not clear it; it has
  // to be dropped explicitly.
  engine::World::AddResetHandler([] { Features::RatePopup::RatePopupController::ratePopupProvider.reset(); });

  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoManager>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoUI>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoWindowAnimation>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoResourcesSetter>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoWindowed>();
  // Rotator and UpDownScaler exist in both the CrossPromo and the Discord namespace as separate
  // C++ types, so each pair needs its own registration.
  TypeRegistry::RegisterComponent<CrossPromo::Rotator>();
  TypeRegistry::RegisterComponent<CrossPromo::UpDownScaler>();
  TypeRegistry::RegisterComponent<Discord::HalvoraDiscordManager>();
  TypeRegistry::RegisterComponent<Discord::HalvoraDiscordUI>();
  TypeRegistry::RegisterComponent<Discord::HalvoraDiscordWindowAnimation>();
  TypeRegistry::RegisterComponent<Discord::Rotator>();
  TypeRegistry::RegisterComponent<Discord::UpDownScaler>();
  TypeRegistry::RegisterComponent<HalvoraExternals::Notifications::NotificationsController>();
  TypeRegistry::RegisterComponent<Perfomance::AdaptivePerformanceController>();
  TypeRegistry::RegisterComponent<Features::RatePopup::RatePopupAutoShower>();
  TypeRegistry::RegisterComponent<Helpers::SafeAreaLayout>();
  TypeRegistry::RegisterComponent<Helpers::SafeAreaVisualizer>();

  // After the publisher SDK's own steps (order 0). The safe area is known before the first scene
  // lays out; after it, the packages start in no order they rely on (each waits for the SDK).
  using engine::StartStep;
  engine::Startup::AddStep(StartStep::BeforeFirstScene, 10, [] { Helpers::SafeArea::Refresh(); });
  // The four steps from here on share order 10. A new step that depends on one of them needs a
  // higher number, not just a later line.
  engine::Startup::AddStep(StartStep::AfterFirstScene, 10,
                           [] { Features::RatePopup::RatePopupController::Initialize(); });
  engine::Startup::AddStep(StartStep::AfterFirstScene, 10,
                           [] { HalvoraExternals::Notifications::NotificationsController::Initialize(); });
  engine::Startup::AddStep(StartStep::AfterFirstScene, 10, [] { CrossPromo::HalvoraCrossPromo::Initialize(); });
  engine::Startup::AddStep(StartStep::AfterFirstScene, 10, [] { Discord::HalvoraDiscord::Initialize(); });
}

}  // namespace Wexlor

#include "studio/ContentTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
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
#include "studio/windows/WindowFreeze.h"

namespace Wexlor {

void RegisterContentTypes() {
  using engine::TypeRegistry;
  namespace CrossPromo = HalvoraExternals::CrossPromo;
  namespace Discord = HalvoraExternals::Discord;
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoManager>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoUI>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoWindowAnimation>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoResourcesSetter>();
  TypeRegistry::RegisterComponent<CrossPromo::HalvoraCrossPromoWindowed>();
  TypeRegistry::RegisterComponent<CrossPromo::Rotator>();
  TypeRegistry::RegisterComponent<CrossPromo::UpDownScaler>();
  TypeRegistry::RegisterComponent<Discord::HalvoraDiscordManager>();
  TypeRegistry::RegisterComponent<Discord::HalvoraDiscordUI>();
  TypeRegistry::RegisterComponent<Discord::HalvoraDiscordWindowAnimation>();
  TypeRegistry::RegisterComponent<Discord::Rotator>();
  TypeRegistry::RegisterComponent<Discord::UpDownScaler>();
  TypeRegistry::RegisterComponent<HalvoraExternals::Notifications::NotificationsController>();
  TypeRegistry::RegisterComponent<Perfomance::AdaptivePerformanceController>();

  static bool resetHandlerAdded = false;
  if (!resetHandlerAdded) {
    resetHandlerAdded = true;
    // A world reset destroys every window; no hold of the game's time survives it.
    engine::World::AddResetHandler([] { HalvoraExternals::WindowFreeze::ResetAll(); });
  }
}

void AfterFirstScene() {
  HalvoraExternals::Notifications::NotificationsController::Initialize();
  HalvoraExternals::CrossPromo::HalvoraCrossPromo::Initialize();
  HalvoraExternals::Discord::HalvoraDiscord::Initialize();
}

}  // namespace Wexlor

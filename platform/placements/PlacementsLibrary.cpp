/*
 * Registers the ads' component types and their reset handler, after the library below them.
 */
#include "platform/placements/PlacementsLibrary.h"

#include "platform/attribution/AttributionLibrary.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/placements/InGameAds.h"

namespace placements {

void PlacementsLibrary::Register() {
  engine::attribution::AttributionLibrary::Register();
  if (!engine::Libraries::FirstRegistration("placements")) return;
  // The SDK's state is static, so without this its counts would carry over into the next world.
  engine::World::AddResetHandler([] { InGameAdSdk::Reset(); });
  engine::TypeRegistry::RegisterComponent<InGameAdLoader>();
  engine::TypeRegistry::RegisterComponent<AdPlacement>();
}

}  // namespace placements

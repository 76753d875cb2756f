/*
 * Ties the fake's reset to the world reset once; the mediation registration runs on each call,
 * before the check that stops a second handler.
 */
#include "platform/attribution/AttributionLibrary.h"

#include "platform/attribution/FakeAttribution.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/mediation/MediationLibrary.h"

namespace engine::attribution {

void AttributionLibrary::Register() {
  engine::mediation::MediationLibrary::Register();
  if (!engine::Libraries::FirstRegistration("attribution")) return;
  World::AddResetHandler([] { FakeAttribution::Reset(); });
}

}  // namespace engine::attribution

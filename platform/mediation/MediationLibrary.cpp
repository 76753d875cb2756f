/*
 * Connects the fake network to the engine once, after the bridge library: an input-phase hook runs
 * its Tick, and a reset handler runs its ResetWorld.
 */
#include "platform/mediation/MediationLibrary.h"

#include "platform/bridge/BridgeLibrary.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/mediation/FakeNetwork.h"

namespace engine::mediation {

void MediationLibrary::Register() {
  engine::bridge::BridgeLibrary::Register();
  if (!engine::Libraries::FirstRegistration("mediation")) return;
  World::AddHook(FramePhase::Input, 1200, [] { FakeNetwork::Tick(); });
  World::AddResetHandler([] { FakeNetwork::ResetWorld(); });
}

}  // namespace engine::mediation

/*
 * Hooks the fake store into the world's input step and reset, after registering the placements
 * library, which is called each time, even when the guard returns early.
 */
#include "platform/store/StoreLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/placements/PlacementsLibrary.h"
#include "platform/store/FakeStore.h"

namespace engine::store {

void StoreLibrary::Register() {
  placements::PlacementsLibrary::Register();
  if (!engine::Libraries::FirstRegistration("store")) return;
  World::AddHook(FramePhase::Input, 1250, [] { FakeStore::Tick(); });
  World::AddResetHandler([] { FakeStore::Relaunch(); });
}

}  // namespace engine::store

/*
 * Runs the fake Java side from the frame's input step and resets it with the world, adding both
 * hooks once, after the haptics registration.
 */
#include "platform/bridge/BridgeLibrary.h"

#include "platform/bridge/FakeJava.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/haptics/HapticsLibrary.h"

namespace engine::bridge {

void BridgeLibrary::Register() {
  haptics::HapticsLibrary::Register();
  if (!engine::Libraries::FirstRegistration("bridge")) return;
  World::AddHook(FramePhase::Input, 1000, [] { FakeJava::Tick(); });
  World::AddResetHandler([] { FakeJava::Reset(); });
}

}  // namespace engine::bridge

/*
 * Hooks HttpClient::Pump into the frame's input phase, after registering the engine.
 */
#include "platform/http/HttpLibrary.h"

#include "platform/engine/EngineLibrary.h"
#include "platform/engine/Libraries.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"

namespace engine::http {

void HttpLibrary::Register() {
  engine::EngineLibrary::Register();
  // Without this guard a repeated call would add a second pump per frame.
  if (!engine::Libraries::FirstRegistration("http")) return;
  engine::World::AddHook(engine::FramePhase::Input, 1100, [] { HttpClient::Pump(); });
}

}  // namespace engine::http

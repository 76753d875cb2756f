/*
 * Hooks the tween manager into the engine's frame loop and its world reset.
 */
#include "platform/tween/TweenLibrary.h"

#include "platform/engine/Libraries.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/http/HttpLibrary.h"
#include "platform/tween/TweenManager.h"

namespace tween {

void TweenLibrary::Register() {
  engine::http::HttpLibrary::Register();
  // Guards the hooks below: a second frame hook would advance tweens twice per frame.
  if (!engine::Libraries::FirstRegistration("tween")) return;
  engine::World::AddHook(engine::FramePhase::Tweens, 0, [] {
    Manager::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
  });
  engine::World::AddResetHandler([] { Manager::Clear(); });
}

}  // namespace tween

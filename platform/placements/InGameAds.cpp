#include "platform/placements/InGameAds.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace placements {

namespace {
[[maybe_unused]] const bool resetRegistered = [] {
  engine::World::AddResetHandler([] { InGameAdSdk::Reset(); });
  return true;
}();
}  // namespace

void InGameAdSdk::Start() {
  ++startCount;
  if (started) return;
  started = true;
  engine::Debug::Log("In-game ads started.");
}

void InGameAdSdk::Reset() {
  started = false;
  startCount = 0;
  impressions = 0;
}

void AdPlacement::Update() {
  if (showing || !InGameAdSdk::IsStarted()) return;
  showing = true;
  ++shownCount;
  InGameAdSdk::RecordImpression();
}

void RegisterPlacementTypes() {
  engine::TypeRegistry::RegisterComponent<InGameAdLoader>();
  engine::TypeRegistry::RegisterComponent<AdPlacement>();
}

}  // namespace placements

/*
 * Counts one impression each time a placement goes from hidden to showing while the SDK runs.
 */
#include "platform/placements/InGameAds.h"

#include "platform/engine/Debug.h"

namespace placements {

void InGameAdSdk::Start() {
  ++startCount;
  // A second loader raises the count but starts nothing.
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

}  // namespace placements

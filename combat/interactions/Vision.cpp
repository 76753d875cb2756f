/*
 * Turns area contacts and availability events into one list of detected objects. Both paths meet
 * in Add and Remove, which announce nothing when the object is already in, or already out of, the
 * list, so several areas may report the same object. Entries of destroyed objects are pruned
 * before the list is announced or returned. Listeners and callers get a reference to one shared
 * vector, which the next Snapshot refills.
 */
#include "combat/interactions/Vision.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Core::Characters::Interactions::Detectable {

void Vision::Awake() {
  for (const auto& area : triggerAreas) {
    if (!area) continue;
    areaEvents += area->OnEnter.Subscribe([this](engine::Collider& c) { OnAreaEnter(c); });
    areaEvents += area->OnExit.Subscribe([this](engine::Collider& c) { OnAreaExit(c); });
  }
}

void Vision::OnDestroy() {
  // The handlers capture this, so their subscriptions must not outlast the vision.
  areaEvents.Reset();
  for (Listed& l : listed) l.availability.Reset();
}

void Vision::OnAreaEnter(engine::Collider& other) {
  if (other.gameObject() == nullptr) return;
  if (auto* detectable = other.gameObject()->GetComponent<IDetectable>()) Add(*detectable);
}

void Vision::OnAreaExit(engine::Collider& other) {
  if (other.gameObject() == nullptr) return;
  if (auto* detectable = other.gameObject()->GetComponent<IDetectable>()) Remove(*detectable);
}

void Vision::Prune() {
  // An entry without a tracker is kept here and leaves only through Remove.
  std::erase_if(listed, [](const Listed& l) { return l.tracker && l.tracker->object == nullptr; });
}

const std::vector<IDetectable*>& Vision::Snapshot() {
  allDetectedObjects.clear();
  for (const Listed& l : listed) allDetectedObjects.push_back(l.detectable);
  return allDetectedObjects;
}

const std::vector<IDetectable*>& Vision::AllDetectedObjects() {
  Prune();
  return Snapshot();
}

void Vision::Add(IDetectable& detectedObject) {
  // Pruning comes first so that a new object at a destroyed one's address is not mistaken for it
  // and taken as listed.
  Prune();
  for (const Listed& l : listed)
    if (l.detectable == &detectedObject) return;
  auto* asObject = dynamic_cast<engine::Object*>(&detectedObject);
  Listed entry{&detectedObject, asObject != nullptr ? asObject->Tracker() : nullptr, {}};
  entry.availability = detectedObject.OnDetectionAvailable().Subscribe(
      [this](IDetectable& d, bool available) { OnDetectionAvailable(d, available); });
  // Listed before the announcement, so the snapshot includes the new object and a handler that
  // adds it again changes nothing.
  listed.push_back(std::move(entry));
  onObjectDetected(detectedObject, Snapshot());
}

void Vision::Remove(IDetectable& detectedObject) {
  auto it = std::find_if(listed.begin(), listed.end(), [&](const Listed& l) { return l.detectable == &detectedObject; });
  if (it == listed.end()) return;
  // Erasing the entry ends its subscription; when this runs inside that object's own event, the
  // event keeps the running handler alive until it returns.
  listed.erase(it);
  Prune();
  onObjectMissed(detectedObject, Snapshot());
}

void Vision::OnDetectionAvailable(IDetectable& detectable, bool isAvailable) {
  // Available again: it stays listed and listened to (Add does nothing for a listed object).
  if (isAvailable) {
    Add(detectable);
  } else {
    Remove(detectable);
  }
}

}  // namespace Core::Characters::Interactions::Detectable

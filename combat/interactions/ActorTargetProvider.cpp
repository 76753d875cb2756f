/*
 * Maintains a list of attackable actors fed by a vision and picks the closest on request.
 * OnEnabled seeds the list and subscribes; the arrival and departure handlers then edit it.
 * Arrivals, departures and seeding share one filter, AsWantedTarget. Entries pair a raw pointer
 * with a liveness tracker, and dead ones are pruned before the list is read for a result.
 */
#include "combat/interactions/ActorTargetProvider.h"

#include <algorithm>

#include "combat/actors/IActor.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace Core::Characters::Interactions::Combat {

namespace {
/// The liveness of an interface's object, when it is an engine object.
template <class T>
std::shared_ptr<engine::ObjectTracker> TrackerOf(T* object) {
  // This cast goes sideways from an interface to the engine base class. An object outside that
  // hierarchy gets a null tracker, which the liveness checks count as alive.
  auto* asObject = dynamic_cast<engine::Object*>(object);
  return asObject != nullptr ? asObject->Tracker() : nullptr;
}
}  // namespace

ActorTargetProvider::ActorTargetProvider(engine::Transform* owner, IVisionProvider* visionProvider,
                                         std::vector<ActorType> possibleTargets)
    : possibleTargets(std::move(possibleTargets)), visionProvider(visionProvider),
      visionTracker(TrackerOf(visionProvider)), owner(owner) {}

ActorTargetProvider::IDamageable* ActorTargetProvider::AsWantedTarget(IDetectable& detectable) const {
  // A detectable qualifies only if the same object also implements both other interfaces; the
  // vision itself knows nothing of damage or actor types.
  auto* damageable = dynamic_cast<IDamageable*>(&detectable);
  auto* actor = dynamic_cast<IActor*>(&detectable);
  if (damageable == nullptr || actor == nullptr) return nullptr;
  if (std::find(possibleTargets.begin(), possibleTargets.end(), actor->Type()) == possibleTargets.end()) return nullptr;
  return damageable;
}

void ActorTargetProvider::OnEnabled() {
  // Clearing the list and the old subscriptions first means a second call without OnDisabled
  // leaves no duplicate entries or handlers.
  detectedTargets.clear();
  visionEvents.Reset();
  // visionProvider is a raw pointer, so its tracker must be asked before any call through it.
  if (visionProvider == nullptr || !VisionAlive()) return;
  for (IDetectable* detectable : visionProvider->AllDetectedObjects()) {
    if (detectable == nullptr) continue;
    if (IDamageable* target = AsWantedTarget(*detectable))
      detectedTargets.push_back({target, TrackerOf(target)});
  }
  visionEvents += visionProvider->OnObjectDetected().Subscribe(
      [this](IDetectable& d, const std::vector<IDetectable*>&) { OnObjectDetected(d); });
  visionEvents += visionProvider->OnObjectMissed().Subscribe(
      [this](IDetectable& d, const std::vector<IDetectable*>&) { OnObjectMissed(d); });
}

// GetTarget can still answer from the remaining list after this, though new arrivals and
// departures go unnoticed.
void ActorTargetProvider::OnDisabled() { visionEvents.Reset(); }

void ActorTargetProvider::Prune() {
  std::erase_if(detectedTargets, [](const Target& t) { return !t.Alive(); });
}

void ActorTargetProvider::OnObjectDetected(IDetectable& detectable) {
  IDamageable* target = AsWantedTarget(detectable);
  if (target == nullptr) return;
  // Pruning comes before the duplicate test because a new object may reuse a destroyed one's
  // address; the stale entry would otherwise make it look already listed.
  Prune();
  for (const Target& t : detectedTargets)
    if (t.damageable == target) return;
  // The tracker is taken while the target is known to exist; later checks consult it without
  // touching the target.
  detectedTargets.push_back({target, TrackerOf(target)});
  engine::Transform* targetOwner = target->Owner();
  const std::string text = targetOwner != nullptr && targetOwner->gameObject() != nullptr ? targetOwner->gameObject()->name : "null";
  engine::Debug::Log("Add attack target to vision " + text);
}

void ActorTargetProvider::OnObjectMissed(IDetectable& detectable) {
  IDamageable* target = AsWantedTarget(detectable);
  if (target == nullptr) return;
  // Dead entries are swept in the same pass, and matching is by pointer, so a target that was
  // never listed does no harm.
  std::erase_if(detectedTargets, [&](const Target& t) { return t.damageable == target || !t.Alive(); });
}

ActorTargetProvider::IDamageable* ActorTargetProvider::GetTarget() {
  Prune();
  if (detectedTargets.empty()) return nullptr;
  engine::Transform* self = owner.Get();
  if (self == nullptr) return nullptr;
  const engine::Vector3 from = self->position();
  IDamageable* best = nullptr;
  float bestDistance = 0.0f;
  for (const Target& t : detectedTargets) {
    engine::Transform* targetOwner = t.damageable->Owner();
    // Targets without an owner have no position to compare, so the result can be null even when
    // the list isn't empty.
    if (targetOwner == nullptr) continue;
    // Squared lengths order the same as real ones and spare the square root: offsets (3, 0, 4) and
    // (0, 0, 6) give 25 and 36, so the first wins.
    const float d = (targetOwner->position() - from).sqrMagnitude();
    if (best == nullptr || d < bestDistance) {
      best = t.damageable;
      bestDistance = d;
    }
  }
  return best;
}

std::vector<ActorTargetProvider::IDamageable*> ActorTargetProvider::DetectedTargets() {
  Prune();
  std::vector<IDamageable*> out;
  // The copies carry no trackers, so callers can't tell from them when a target is destroyed
  // later.
  for (const Target& t : detectedTargets) out.push_back(t.damageable);
  return out;
}

}  // namespace Core::Characters::Interactions::Combat

#include "combat/weapons/Projectile.h"

#include <algorithm>
#include <typeinfo>

#include "core/extensions/ObjectExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/pool/ObjectPool.h"

namespace Core::Weapons::Projectiles {

using Core::Characters::Interactions::IInteractionData;

template <class Fn>
void Projectile::ForEachAttribute(Fn&& fn) {
  // By index against the flight number: an attribute may end the flight (the rest still hear
  // this call) or, through the pool, a new flight may begin inside the call (the rest belong to
  // the old flight and are skipped). Copies replaced meanwhile live until the outermost call
  // returns.
  const std::uint32_t thisFlight = flight;
  ++callingAttributes;
  const std::vector<ProjectileAttribute*>& list = Attributes();
  for (size_t i = 0; i < list.size() && flight == thisFlight; ++i) {
    if (ProjectileAttribute* attribute = list[i]) fn(*attribute);
  }
  if (--callingAttributes == 0) FreeRetired();
}

void Projectile::FreeRetired() { retiredAttributes.clear(); }

void Projectile::OnSpawn(const IInteractionData& data) {
  // The model's assets are shared by every projectile: a projectile spawned without copies (not
  // through a factory or a bounce) makes its own plain copies first.
  if (!hasCopies) {
    for (ProjectileAttribute* copy : UseCopiesOf(attributes)) copy->Initialize(this);
  }
  ++flight;
  flying = true;
  interactionData = Core::Characters::Interactions::InteractionData(data.GetInteractor(), data.GetTarget());
  collisions.clear();
  // Room for the owners of a piercing flight from the first spawn on, so that a reused
  // projectile's hits need no new room.
  if (collisions.capacity() < kCollisionsRoom) collisions.reserve(kCollisionsRoom);
  // One subscription for the object's life (or until the area changes): subscribing per flight
  // would allocate a handler every spawn. Contacts between flights are ignored by the handler.
  if (subscribedArea != triggerArea.Get() || !triggerEnter.Active()) {
    triggerEnter.Reset();
    subscribedArea = triggerArea.Get();
    if (subscribedArea != nullptr)
      triggerEnter = subscribedArea->OnEnter.Subscribe([this](engine::Collider& c) { OnTriggerEnter(c); });
  }
  ForEachAttribute([&](ProjectileAttribute& a) { a.OnSpawn(interactionData); });
}

engine::Transform* Projectile::GetCollisionOwner(engine::Transform* t) {
  if (t == nullptr) return nullptr;
  engine::Transform* parent = t->parent();
  return parent != nullptr ? parent : t;
}

bool Projectile::IsSelfCollision(engine::Collider& collider) const {
  engine::Transform* interactor = interactionData.GetInteractor();
  if (interactor == nullptr) return false;
  engine::Transform* t = collider.transform();
  return t == interactor || GetCollisionOwner(t) == GetCollisionOwner(interactor);
}

bool Projectile::IsRepeatingCollision(engine::Collider& collider) const {
  const std::uint64_t owner = GetCollisionOwner(collider.transform())->GetInstanceID();
  return std::find(collisions.begin(), collisions.end(), owner) != collisions.end();
}

bool Projectile::HasPossibleCollision(engine::Collider& collider) const {
  if (possibleCollisions.empty()) return true;
  engine::Transform* t = collider.transform();
  engine::Transform* owner = GetCollisionOwner(t);
  for (const auto& p : possibleCollisions) {
    engine::Transform* possible = p.Get();
    if (possible != nullptr && (possible == t || possible == owner)) return true;
  }
  return false;
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
  if (!flying) return;
  if (IsSelfCollision(other) || IsRepeatingCollision(other) || !HasPossibleCollision(other)) return;
  collisions.push_back(GetCollisionOwner(other.transform())->GetInstanceID());
  interactionData = Core::Characters::Interactions::InteractionData(interactionData.GetInteractor(), other.transform());
  OnCollision(other.gameObject());
}

void Projectile::OnCollision(engine::GameObject* /*hit*/) {
  ForEachAttribute([&](ProjectileAttribute& a) { a.OnCollision(interactionData); });
}

void Projectile::OnDespawn() {
  if (!flying) return;
  flying = false;
  ++callingAttributes;  // the despawn calls below may not free the copies they run in
  const std::uint32_t thisFlight = flight;
  const std::vector<ProjectileAttribute*>& list = Attributes();
  for (size_t i = 0; i < list.size() && flight == thisFlight; ++i)
    if (ProjectileAttribute* attribute = list[i]) attribute->OnDespawn();
  --callingAttributes;
  if (flight != thisFlight) {
    // A despawn call started a new flight of this object: that flight owns it now.
    if (callingAttributes == 0) FreeRetired();
    return;
  }
  // Ready for the next flight, whatever the last one did to it.
  EnableCollisions();
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
  }
  pool::ObjectPool::Despawn(gameObject());
  if (callingAttributes == 0) FreeRetired();
}

const std::vector<ProjectileAttribute*>& Projectile::UseCopiesOf(const std::vector<ProjectileAttribute*>& models) {
  // In place only when nothing of this projectile is running: a copy reset under a running call
  // would change beneath it.
  bool reuse = hasCopies && callingAttributes == 0;
  size_t n = 0;
  for (ProjectileAttribute* model : models) {
    if (model == nullptr) continue;
    reuse = reuse && n < ownedAttributes.size() && typeid(*ownedAttributes[n]) == typeid(*model);
    ++n;
  }
  reuse = reuse && n == ownedAttributes.size();
  if (reuse) {
    size_t i = 0;
    for (ProjectileAttribute* model : models)
      if (model != nullptr && !ownedAttributes[i++]->ResetFrom(*model)) reuse = false;
    if (reuse) return flightAttributes;
  }
  std::vector<std::unique_ptr<ProjectileAttribute>> copies;
  copies.reserve(n);
  for (ProjectileAttribute* model : models) {
    if (model == nullptr) continue;
    std::unique_ptr<ProjectileAttribute> copy = Extensions::Copy(*model);
    if (!copy) {
      engine::Debug::LogError("Something wrong: the projectile attribute <" + model->name + "> cannot be copied.", this);
      continue;
    }
    copies.push_back(std::move(copy));
  }
  SetAttributes(std::move(copies));
  return flightAttributes;
}

void Projectile::SetAttributes(std::vector<std::unique_ptr<ProjectileAttribute>> copies) {
  for (auto& old : ownedAttributes) retiredAttributes.push_back(std::move(old));
  ownedAttributes = std::move(copies);
  std::erase(ownedAttributes, nullptr);
  flightAttributes.clear();
  for (const auto& a : ownedAttributes) flightAttributes.push_back(a.get());
  hasCopies = true;
  if (callingAttributes == 0) FreeRetired();
}

void Projectile::EnableCollisions() {
  if (triggerArea && triggerArea->Trigger()) triggerArea->Trigger()->SetEnabled(true);
}

void Projectile::DisableCollisions() {
  if (triggerArea && triggerArea->Trigger()) triggerArea->Trigger()->SetEnabled(false);
}

void Projectile::SetPossibleCollisions(std::vector<engine::Transform*> possible, std::vector<engine::Transform*> ignored) {
  possibleCollisions.assign(possible.begin(), possible.end());
  ignoredCollisions.assign(ignored.begin(), ignored.end());
}

void Projectile::OnDestroy() {
  triggerEnter.Reset();
  flying = false;
}

}  // namespace Core::Weapons::Projectiles

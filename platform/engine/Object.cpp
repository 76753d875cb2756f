/*
 * Gives each object an id and a shared tracker, through which a Ref learns that its target was
 * destroyed or replaced.
 */
#include "platform/engine/Object.h"

#include <utility>

namespace engine {

namespace {
uint64_t issuedIds = 0;
// Increments first, so ids start at 1.
uint64_t NextId() { return ++issuedIds; }
}  // namespace

uint64_t Object::IdsIssued() { return issuedIds; }

Object::Object() : id(NextId()), tracker(std::make_shared<ObjectTracker>()) { tracker->object = this; }
Object::Object(std::string n) : Object() { name = std::move(n); }
Object::Object(const Object& other) : Object() { name = other.name; }
Object& Object::operator=(const Object& other) {
  name = other.name;
  return *this;
}
void Object::TakeIdentityOf(Object& other) {
  // Read before the swap, after which other.tracker is this object's old one.
  const bool destroyed = other.IsDestroyed();
  std::swap(id, other.id);
  std::swap(tracker, other.tracker);
  tracker->object = destroyed ? nullptr : this;
  other.tracker->object = &other;
}

Object::~Object() {
  // Refs can keep the tracker alive beyond this object, so its pointer must be cleared.
  tracker->object = nullptr;
  tracker->freed = true;
}

}  // namespace engine

/*
 * Registers the three collider shapes and the rigid body with TypeRegistry, one call per concrete
 * component type, so a new physics component that content should name needs its own line here.
 */
#include "platform/engine/physics/PhysicsTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
  TypeRegistry::RegisterComponent<SphereCollider>();
  TypeRegistry::RegisterComponent<BoxCollider>();
  TypeRegistry::RegisterComponent<CapsuleCollider>();
  TypeRegistry::RegisterComponent<Rigidbody>();
}

}  // namespace engine

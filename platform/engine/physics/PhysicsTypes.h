#pragma once
// Makes the colliders and rigid bodies known to content files ("$type": "SphereCollider",
// "BoxCollider", "CapsuleCollider", "Rigidbody"). Called once by the layer above before content
// is loaded.

namespace engine {

void RegisterPhysicsTypes();

}  // namespace engine

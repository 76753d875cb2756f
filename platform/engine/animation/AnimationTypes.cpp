/*
 * Splits registration by role: AnimatorController goes in as an asset type, Animator as a
 * component type that sits on objects.
 */
#include "platform/engine/animation/AnimationTypes.h"

#include "platform/engine/ContentLoader.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"

namespace engine {

void RegisterAnimationTypes() {
  TypeRegistry::RegisterAsset<AnimatorController>();
  TypeRegistry::RegisterComponent<Animator>();
}

}  // namespace engine

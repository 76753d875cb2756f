#pragma once
// Makes animators and animator controllers known to content files ("$type": "Animator",
// "AnimatorController"). Called once by the layer above before content is loaded.

namespace engine {

void RegisterAnimationTypes();

}  // namespace engine

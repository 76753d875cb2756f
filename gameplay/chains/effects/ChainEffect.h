#pragma once
// A whole-chain effect: the chain hands it each part's rotator as the part joins and takes it
// back as the part leaves.
#include "gameplay/chains/effects/BaseEffect.h"
#include "platform/engine/Transform.h"

class ChainEffect : public BaseEffect {
 public:
  virtual void AddPart(engine::Transform* part) = 0;
  virtual void RemovePart(engine::Transform* part) = 0;
};

#pragma once
// Sways every part but the head about its local x axis (a sine wave running down the chain, one
// radian of phase per part) and rolls it about its local z axis toward the chain's bend, clamped
// and eased. Angles in degrees, rates per second of game time.
//
// The roll is the signed angle between the vectors to the previous and to the next part, both
// projected onto the plane normal to the world forward axis (0, 0, 1), with its sign taken about
// that axis; a zero vector gives 0.
#include <string_view>
#include <vector>

#include "gameplay/chains/effects/ChainEffect.h"
#include "platform/engine/AncestorChain.h"
#include "platform/engine/KeptAngle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

class ChainTiltEffect : public ChainEffect {
 public:
  static constexpr std::string_view TypeName = "ChainTiltEffect";

  float tiltAmount = 10.0f;
  float tiltSpeed = 2.0f;
  float tiltZAmount = 15.0f;
  float tiltZSpeed = 2.0f;

  ChainTiltEffect() = default;

  void Enable() override;
  void Disable() override;
  void AddPart(engine::Transform* part) override;
  void RemovePart(engine::Transform* part) override;
  /// One frame of the effect.
  void ApplyTiltEffect();
  const std::vector<engine::Transform*>& Parts() const { return snakeParts; }

  template <class V>
  void Fields(V& v) {
    v("tiltAmount", tiltAmount);
    v("tiltSpeed", tiltSpeed);
    v("tiltZAmount", tiltZAmount);
    v("tiltZSpeed", tiltZSpeed);
  }

 private:
  engine::Routine UpdateRoutine();
  std::vector<engine::Transform*> snakeParts;
  std::vector<engine::Vector3> positions;
  engine::AncestorChain ancestors;  // taken while the positions are read
  /// Per rotator: the local rotation this effect set last and the angles it was made from, so the
  /// angles are not read back from the rotation while nothing else turned the rotator.
  struct Tilt {
    engine::Quaternion set;
    float x = 0, z = 0;
    bool valid = false;
    engine::KeptAngle roll;  // the roll's half-angle pair (the roll mostly settles)
  };
  std::vector<Tilt> tilts;
  engine::RoutineHandle updateRoutine;
};

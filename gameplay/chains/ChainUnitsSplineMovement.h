#pragma once
// Moves a chain's parts (head's part first) along its spline. Forward, the last part is pushed
// along at the current speed and every other part eases toward its place in front of it (the sum
// of the lengths of the parts behind it, plus a 0.5 gap between the head's part and the next);
// backward, the head's part is pushed back and the others ease toward their places behind it
// (places before the spline's start gather at the start). Every moved point is projected onto the
// spline, so the parts never leave it.
//
// The forward speed is baseMoveSpeed x the stage's speed curve at the head's percent along the
// spline. A temporary speed (the revive's backward run) starts at its own value and falls in a
// straight line to the base speed over its duration; meanwhile the curve is not read, and the
// easing rate returns from its temporary value to `baseLerpFactor` along `lerpFactorChangeCurve`.
//
// A part the movement placed and that nothing has moved since is not projected again: its
// distance is the one it was placed at.
//
// Distances in world units from the spline's start, speeds in world units per second, rates per
// second, times in seconds of game time (the scaled frame delta).
#include <cstdint>
#include <string_view>
#include <vector>

#include "gameplay/chains/ChainUnitPart.h"
#include "platform/engine/AncestorChain.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/spline/Spline.h"

class ChainUnitsSplineMovement : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ChainUnitsSplineMovement";

  float baseLerpFactor = 5.0f;
  engine::AnimationCurve lerpFactorChangeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float baseMoveSpeed = 1.5f;

  ChainUnitsSplineMovement() = default;

  /// A null curve reads as a constant 1. A speed curve that is not positive at some point stops
  /// the chain there; a negative or non-finite speed is logged and treated as 0.
  void Initialize(spline::Spline* spline, float baseMoveSpeed, const engine::AnimationCurve* splineSpeedLimitsCurve);
  void MoveChain(const std::vector<ChainUnitPart*>& parts);
  void MoveChainBackwards(const std::vector<ChainUnitPart*>& parts);
  void AdjustMoveSpeed(const std::vector<ChainUnitPart*>& parts);
  void MovePart(ChainUnitPart& part, bool moveForward);
  void UpdatePartsPositionsFromEnd(const std::vector<ChainUnitPart*>& parts);
  void UpdatePartsPositionsFromStart(const std::vector<ChainUnitPart*>& parts);
  void UpdateTargetPosition(engine::Transform& target, float startDistanceAtPath, float offset);
  void SetTemporaryMoveSpeed(float speed, float duration, float tempLerpFactor);

  float MoveSpeed() const { return moveSpeed; }
  float LerpFactor() const { return lerpFactor; }
  bool IsTemporarySpeed() const { return isTemporarySpeed; }
  spline::Spline* Spline() const { return spline; }

  template <class V>
  void Fields(V& v) {
    v("baseLerpFactor", baseLerpFactor);
    v("lerpFactorChangeCurve", lerpFactorChangeCurve);
    v("baseMoveSpeed", baseMoveSpeed);
  }

 private:
  engine::Routine ChangeMoveSpeedRoutine(float speed, float duration, float tempLerpFactor);
  /// Places the target at `distance` along the spline, facing along it.
  void PlaceAt(engine::Transform& target, float distance);
  /// The same for a part, remembering where it was put.
  void PlaceAt(ChainUnitPart& part, float distance);
  void Place(engine::Transform& target, const spline::SplineSample& sample) const;
  /// A transform's world position (through the ancestors taken for the chain's move, when it lies
  /// below them).
  engine::Vector3 PositionOf(const engine::Transform& target) const { return ancestors.Position(&target); }
  /// A part's distance along the spline: where the movement put it when it still stands exactly
  /// there (the splines do not move while a chain crawls on them), otherwise projected.
  float DistanceOf(ChainUnitPart& part) const;
  void UpdateTargetPosition(ChainUnitPart& part, float startDistanceAtPath, float offset);
  /// Places the part, standing at `distance`, a lerp step of the way toward `target`.
  void EaseToward(ChainUnitPart& part, float distance, float target);

  spline::Spline* spline = nullptr;
  const engine::AnimationCurve* splineSpeedLimitsCurve = nullptr;
  float lerpFactor = 5.0f;
  float moveSpeed = 1.5f;
  bool isTemporarySpeed = false;
  engine::RoutineHandle changeMoveSpeedRoutine;
  /// The controller's transform and its ancestors, taken for the length of one move of the chain
  /// (which writes only the parts' poses below them); nothing taken otherwise.
  engine::AncestorChain ancestors;
  /// The move under way (numbered across every chain from 1), 0 between moves.
  std::uint64_t move = 0;
};

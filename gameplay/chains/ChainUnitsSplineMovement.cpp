#include "gameplay/chains/ChainUnitsSplineMovement.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "gameplay/chains/ChainSplineHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

namespace {

/// For the length of a move: the ancestors taken, and the spline held when it is one of them
/// (the move then moves nothing the spline stands on, and sets no points).
class MoveScope {
 public:
  MoveScope(engine::AncestorChain& ancestors, std::uint64_t& moveId, const engine::Transform* top,
            const spline::Spline& path)
      : chain(ancestors), id(moveId) {
    static std::uint64_t moves = 0;
    id = ++moves;
    chain.Take(top);
    if (const engine::Transform* at = path.transform(); at && chain.Holds(at)) {
      held = &path;
      held->Hold();
    }
  }
  ~MoveScope() {
    if (held) held->Release();
    chain.Clear();
    id = 0;
  }
  MoveScope(const MoveScope&) = delete;
  MoveScope& operator=(const MoveScope&) = delete;

 private:
  engine::AncestorChain& chain;
  std::uint64_t& id;
  const spline::Spline* held = nullptr;
};

float SafeSpeed(float speed) {
  if (std::isfinite(speed) && speed >= 0.0f) return speed;
  engine::Debug::LogError("ChainUnitsSplineMovement: the speed " + std::to_string(speed) +
                          " is not a usable speed; the chain stands still.");
  return 0.0f;
}
}  // namespace

void ChainUnitsSplineMovement::Initialize(spline::Spline* splineValue, float baseSpeed,
                                          const engine::AnimationCurve* speedCurve) {
  spline = splineValue;
  baseMoveSpeed = baseSpeed;
  splineSpeedLimitsCurve = speedCurve;
  lerpFactor = baseLerpFactor;
  moveSpeed = baseMoveSpeed;
}

void ChainUnitsSplineMovement::MoveChain(const std::vector<ChainUnitPart*>& parts) {
  if (parts.empty() || !spline) return;
  // A move writes the parts' poses alone and calls out to nothing, so the controller and the
  // transforms above it stand still from here to the end of it (see AncestorChain), and so does
  // the spline when it lies among them.
  const MoveScope scope(ancestors, move, transform(), *spline);
  AdjustMoveSpeed(parts);
  MovePart(*parts.back(), true);
  UpdatePartsPositionsFromEnd(parts);
}

void ChainUnitsSplineMovement::MoveChainBackwards(const std::vector<ChainUnitPart*>& parts) {
  if (parts.empty() || !spline) return;
  const MoveScope scope(ancestors, move, transform(), *spline);
  MovePart(*parts.front(), false);
  UpdatePartsPositionsFromStart(parts);
}

void ChainUnitsSplineMovement::AdjustMoveSpeed(const std::vector<ChainUnitPart*>& parts) {
  if (isTemporarySpeed || parts.empty() || !spline) return;
  const float d = DistanceOf(*parts.front());
  const double p = spline->Travel(0.0, d);
  const float factor = splineSpeedLimitsCurve ? splineSpeedLimitsCurve->Evaluate(static_cast<float>(p)) : 1.0f;
  moveSpeed = SafeSpeed(baseMoveSpeed * factor);
}

void ChainUnitsSplineMovement::PlaceAt(engine::Transform& target, float distance) {
  // The sample at the travelled percent carries the spline's direction there, which is what
  // projecting the new position (a point on the spline) would give again. Only its position and
  // direction are used (SetForward builds the rotation), so the sample's rotation is not made.
  spline::SplineSample sample;
  spline->EvaluateAtDistance(distance, sample, false);
  Place(target, sample);
}

void ChainUnitsSplineMovement::Place(engine::Transform& target, const spline::SplineSample& sample) const {
  // SetPosition then SetForward (which turns only for a direction it can use), in one walk.
  if (sample.forward.sqrMagnitude() >= 1e-10f)
    ancestors.Place(target, sample.position, engine::Quaternion::LookRotation(sample.forward, engine::Vector3::up));
  else
    target.SetPosition(sample.position);
}

void ChainUnitsSplineMovement::PlaceAt(ChainUnitPart& part, float distance) {
  // Placed at this very distance earlier in this move (the head, moved and then eased toward
  // where it stands): within a move nothing else writes the parts, their parents or the spline,
  // so the same sample would be placed the same way, bit for bit.
  const ChainUnitPart::SplinePlacement& placed = part.Placement();
  if (move != 0 && placed.move == move && placed.spline == spline &&
      std::bit_cast<std::uint32_t>(placed.distance) == std::bit_cast<std::uint32_t>(distance))
    return;
  spline::SplineSample sample;
  spline->EvaluateAtDistance(distance, sample, false);
  Place(*part.transform(), sample);
  part.Placement() = {spline, sample.position, distance, move};
}

float ChainUnitsSplineMovement::DistanceOf(ChainUnitPart& part) const {
  const engine::Vector3 position = PositionOf(*part.transform());
  const auto& placed = part.Placement();
  // Within a tenth of a millimetre: what the parent transforms round off when the position is
  // stored and read back.
  if (placed.spline == spline && (placed.position - position).sqrMagnitude() < 1e-8f) return placed.distance;
  return ChainSplineHelper::GetDistanceOnPath(*spline, position);
}

void ChainUnitsSplineMovement::UpdateTargetPosition(ChainUnitPart& part, float startDistanceAtPath, float offset) {
  if (!spline) return;
  EaseToward(part, DistanceOf(part), startDistanceAtPath + offset);
}

void ChainUnitsSplineMovement::EaseToward(ChainUnitPart& part, float distance, float target) {
  const float next = distance + (target - distance) * engine::Mathf::Clamp01(lerpFactor * engine::Time::deltaTime());
  PlaceAt(part, next);
}

void ChainUnitsSplineMovement::MovePart(ChainUnitPart& part, bool moveForward) {
  if (!spline) return;
  // The part's world position is read once: projecting does not move it.
  const engine::Vector3 at = PositionOf(*part.transform());
  const engine::Vector3 dir = ChainSplineHelper::GetDirectionOnPath(*spline, at);
  const float step = moveSpeed * engine::Time::deltaTime();
  const engine::Vector3 candidate = moveForward ? at + dir * step : at - dir * step;
  PlaceAt(part, ChainSplineHelper::GetDistanceOnPath(*spline, candidate));
}

void ChainUnitsSplineMovement::UpdateTargetPosition(engine::Transform& target, float startDistanceAtPath,
                                                    float offset) {
  if (!spline) return;
  const float d = ChainSplineHelper::GetDistanceOnPath(*spline, target.position());
  const float next = d + (startDistanceAtPath + offset - d) * engine::Mathf::Clamp01(lerpFactor * engine::Time::deltaTime());
  PlaceAt(target, next);
}

void ChainUnitsSplineMovement::UpdatePartsPositionsFromEnd(const std::vector<ChainUnitPart*>& parts) {
  if (parts.empty() || !spline) return;
  // The spacing counts from the last part, which is also the first one eased: its distance is
  // measured once (nothing moves it in between).
  const float start = DistanceOf(*parts.back());
  float sum = 0.0f;
  for (size_t k = parts.size(); k-- > 0;) {
    if (k + 1 == parts.size()) EaseToward(*parts[k], start, start + sum);
    else UpdateTargetPosition(*parts[k], start, sum);
    sum += parts[k]->Lenght();
    if (k == 1 && parts.size() > 1) sum += 0.5f;
  }
}

void ChainUnitsSplineMovement::UpdatePartsPositionsFromStart(const std::vector<ChainUnitPart*>& parts) {
  if (parts.empty() || !spline) return;
  // As above, from the first part.
  const float start = DistanceOf(*parts.front());
  float sum = 0.0f;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k == 0) EaseToward(*parts[k], start, start + sum);
    else UpdateTargetPosition(*parts[k], start, sum);
    sum -= parts[k]->Lenght();
  }
}

void ChainUnitsSplineMovement::SetTemporaryMoveSpeed(float speed, float duration, float tempLerpFactor) {
  moveSpeed = baseMoveSpeed;
  lerpFactor = baseLerpFactor;
  engine::StopRoutine(changeMoveSpeedRoutine);
  changeMoveSpeedRoutine = engine::StartRoutine(ChangeMoveSpeedRoutine(speed, duration, tempLerpFactor), this);
}

engine::Routine ChainUnitsSplineMovement::ChangeMoveSpeedRoutine(float speed, float duration, float tempLerpFactor) {
  isTemporarySpeed = true;
  lerpFactor = tempLerpFactor;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float u = elapsed / duration;
    moveSpeed = speed + engine::Mathf::Clamp01(u) * (baseMoveSpeed - speed);
    lerpFactor = lerpFactor + (baseLerpFactor - lerpFactor) * engine::Mathf::Clamp01(lerpFactorChangeCurve.Evaluate(u));
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  isTemporarySpeed = false;
  lerpFactor = baseLerpFactor;
  moveSpeed = baseMoveSpeed;
}

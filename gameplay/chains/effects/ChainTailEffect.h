#pragma once
// Narrows the chain's cross-section toward its tail. Each part (its own transform, head first)
// gets a target local scale whose x and y follow `tailScaleCurve` from `tailMaxScale`-ish at the
// front to `tailMinScale`-ish at the back (the curve's value 0 gives tailMinScale, 1
// tailMaxScale); the z scale (the part's length) is never touched. With `tailPartsCount` parts or
// more the head keeps its own scale; the last part always does. The scales ease toward their
// targets at `scaleSpeed` per second of game time; every change of the part list recomputes the
// targets and starts one more easing routine, which ends by itself once the scales have converged.
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

class ChainTailEffect : public engine::Behaviour {
 public:
  static constexpr std::string_view TypeName = "ChainTailEffect";

  float tailMinScale = 0.4f;
  float tailMaxScale = 1.0f;
  int tailPartsCount = 10;
  engine::AnimationCurve tailScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  float scaleSpeed = 2.0f;

  ChainTailEffect() = default;

  void OnEnable() override;
  void Start() override;
  void AddPart(engine::Transform* part);
  void RemovePart(engine::Transform* part);
  void UpdateAllTargetScales();
  /// The curve position of part i of n, or a negative value for a part that keeps its scale.
  float TailPositionOf(int i, int n) const;

  const std::vector<engine::Transform*>& Parts() const { return snakeParts; }
  const std::vector<engine::Vector3>& TargetScales() const { return targetScales; }

  template <class V>
  void Fields(V& v) {
    v("tailMinScale", tailMinScale);
    v("tailMaxScale", tailMaxScale);
    v("tailPartsCount", tailPartsCount);
    v("tailScaleCurve", tailScaleCurve);
    v("scaleSpeed", scaleSpeed);
  }

 private:
  engine::Routine UpdateScales();
  void StartScaling();
  /// The easing routine Start starts, made (not started) on the first enable, so that its frame
  /// and its place among the routines are taken where the effect is made.
  engine::Routine firstScaling;
  std::vector<engine::Transform*> snakeParts;
  std::vector<engine::Vector3> targetScales;
};

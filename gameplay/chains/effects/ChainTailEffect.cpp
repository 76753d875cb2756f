#include "gameplay/chains/effects/ChainTailEffect.h"

#include <algorithm>

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

void ChainTailEffect::OnEnable() {
  // An effect made in play (a new chain) is enabled in the frame it is made and starts its first
  // easing in the next one: what that routine needs is taken here, in the frame of the making.
  if (startCalled() || firstScaling.valid()) return;
  firstScaling = UpdateScales();
  engine::Routines::Prepare(this, 1);
}

void ChainTailEffect::Start() {
  UpdateAllTargetScales();
  // The routine made on enable when there is one (the same routine, not yet started).
  if (firstScaling.valid()) engine::StartRoutine(std::move(firstScaling), this);
  else StartScaling();
}

void ChainTailEffect::AddPart(engine::Transform* part) {
  snakeParts.push_back(part);
  UpdateAllTargetScales();
  StartScaling();
  // Parts joining before Start use up the room made on enable: it is made again for Start's.
  if (!startCalled() && firstScaling.valid()) engine::Routines::Prepare(this, 1);
}

void ChainTailEffect::RemovePart(engine::Transform* part) {
  auto it = std::find(snakeParts.begin(), snakeParts.end(), part);
  if (it != snakeParts.end()) {
    const auto index = it - snakeParts.begin();
    snakeParts.erase(it);
    if (index < static_cast<std::ptrdiff_t>(targetScales.size())) targetScales.erase(targetScales.begin() + index);
  }
  UpdateAllTargetScales();
  StartScaling();
}

float ChainTailEffect::TailPositionOf(int i, int n) const {
  if (n <= 2 || i == n - 1) return -1.0f;
  if (n < tailPartsCount) return static_cast<float>(i) / static_cast<float>(n - 2);
  if (i == 0) return -1.0f;
  return static_cast<float>(i - 1) / static_cast<float>(n - 3);
}

void ChainTailEffect::UpdateAllTargetScales() {
  targetScales.clear();
  const int n = static_cast<int>(snakeParts.size());
  for (int i = 0; i < n; ++i) {
    const engine::Vector3 current = snakeParts[static_cast<size_t>(i)]->localScale;
    const float t = TailPositionOf(i, n);
    if (t < 0) {
      targetScales.push_back(current);
      continue;
    }
    const float c = tailMinScale + (tailMaxScale - tailMinScale) * tailScaleCurve.Evaluate(t);
    targetScales.push_back({c, c, current.z});
  }
}

void ChainTailEffect::StartScaling() {
  // Started on this object: the routines end with the chain.
  engine::StartRoutine(UpdateScales(), this);
}

engine::Routine ChainTailEffect::UpdateScales() {
  while (true) {
    bool finished = true;
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * scaleSpeed);
    // The lists may have changed since the last frame; the last part is never scaled.
    const size_t count = std::min(snakeParts.size(), targetScales.size());
    for (size_t i = 0; i + 1 < count; ++i) {
      engine::Transform* part = snakeParts[i];
      const engine::Vector3 target = targetScales[i];
      part->localScale = engine::Vector3::Lerp(part->localScale, target, t);
      if (engine::Vector3::Distance(part->localScale, target) > 0.01f) finished = false;
    }
    co_await engine::NextFrame();
    if (finished) co_return;
  }
}

/*
 * Runs swellings along the chain: each frame a routine advances the waves' progress, a fraction of
 * the chain's length, then overwrites the parts' scales with 1 plus the waves near them.
 */
#include "gameplay/chains/effects/ChainWaveEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

void ChainWaveEffect::Awake() {
  waveProgresses.clear();
  // Spaces the waves evenly: 4 start at 0, 0.25, 0.5 and 0.75.
  for (int k = 0; k < numberOfWaves; ++k)
    waveProgresses.push_back(static_cast<float>(k) / static_cast<float>(numberOfWaves));
}

void ChainWaveEffect::Enable() {
  // Two running routines would advance the waves twice a frame.
  engine::StopRoutine(updateRoutine);
  updateRoutine = engine::StartRoutine(UpdateRoutine(), this);
}

void ChainWaveEffect::Disable() {
  engine::StopRoutine(updateRoutine);
  updateRoutine = {};
}

void ChainWaveEffect::RemovePart(engine::Transform* part) {
  auto it = std::find(snakeParts.begin(), snakeParts.end(), part);
  if (it != snakeParts.end()) snakeParts.erase(it);
}

void ChainWaveEffect::UpdateWaveProgresses() {
  const float step = waveSpeed * engine::Time::deltaTime();
  for (float& p : waveProgresses) {
    p += step;
    // Keeps the overshoot, so the spacing survives the wrap.
    if (p >= 1.0f) p -= 1.0f;
  }
}

float ChainWaveEffect::ScaleAt(int i, int n) const {
  float s = 1.0f;
  if (waveWidth <= 0) return s;  // no width: no wave (and no division by zero)
  const float width = static_cast<float>(waveWidth);
  for (float p : waveProgresses) {
    const float d = std::fabs(static_cast<float>(i) - p * static_cast<float>(n));
    if (d < width) {
      // The two clamps fade the wave out at both ends, so the first and last parts stay at 1. With
      // n = 20, p = 0.5 and width 4, part 8 is 2 from the centre: both clamps give 1 and the curve
      // is read at 0.5.
      s += engine::Mathf::Clamp01(static_cast<float>(i) / width) *
           engine::Mathf::Clamp01(static_cast<float>(n - 1 - i) / width) * waveCurve.Evaluate(1.0f - d / width) *
           waveAmplitude;
    }
  }
  return s;
}

void ChainWaveEffect::ApplyWaveEffect() {
  const int n = static_cast<int>(snakeParts.size());
  for (int i = 0; i < n; ++i) {
    const float s = ScaleAt(i, n);
    snakeParts[static_cast<size_t>(i)]->localScale = {s, s, s};
  }
}

engine::Routine ChainWaveEffect::UpdateRoutine() {
  while (true) {
    if (!snakeParts.empty()) {
      UpdateWaveProgresses();
      ApplyWaveEffect();
    }
    co_await engine::NextFrame();
  }
}

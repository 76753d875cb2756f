#pragma once
// Bulges running down the chain from head to tail: `numberOfWaves` waves spaced evenly along the
// chain, each advancing `waveSpeed` chain lengths per second of game time and wrapping at the
// tail. A part within `waveWidth` parts of a crest is scaled up by up to `waveAmplitude`, shaped
// by `waveCurve` (0 at the edge, 1 at the crest) and faded in over the first and out over the
// last `waveWidth` parts.
#include <string_view>
#include <vector>

#include "gameplay/chains/effects/ChainEffect.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Routine.h"

class ChainWaveEffect : public ChainEffect {
 public:
  static constexpr std::string_view TypeName = "ChainWaveEffect";

  float waveAmplitude = 0.5f;
  float waveSpeed = 2.0f;
  int waveWidth = 5;
  engine::AnimationCurve waveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  int numberOfWaves = 2;

  ChainWaveEffect() = default;

  void Awake() override;
  void Enable() override;
  void Disable() override;
  void AddPart(engine::Transform* part) override { snakeParts.push_back(part); }
  void RemovePart(engine::Transform* part) override;

  void UpdateWaveProgresses();
  void ApplyWaveEffect();
  /// The scale of part i of n for the current wave positions.
  float ScaleAt(int i, int n) const;
  std::vector<float>& WaveProgresses() { return waveProgresses; }
  const std::vector<engine::Transform*>& Parts() const { return snakeParts; }

  template <class V>
  void Fields(V& v) {
    v("waveAmplitude", waveAmplitude);
    v("waveSpeed", waveSpeed);
    v("waveWidth", waveWidth);
    v("waveCurve", waveCurve);
    v("numberOfWaves", numberOfWaves);
  }

 private:
  engine::Routine UpdateRoutine();
  std::vector<engine::Transform*> snakeParts;
  std::vector<float> waveProgresses;
  engine::RoutineHandle updateRoutine;
};

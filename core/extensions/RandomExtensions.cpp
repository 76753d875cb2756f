/*
 * Draws integers, signs, booleans and colours from the engine's shared generator, so each call
 * advances the sequence that other users of it see.
 */
#include "core/extensions/RandomExtensions.h"

#include <fmt/format.h>

namespace Extensions {

int RandomRangeWithout(int min, int max, int exclusion) {
  if (exclusion < min || exclusion >= max) return engine::Random::Range(min, max);
  if (static_cast<long long>(max) - min <= 1) {
    engine::Debug::LogError(fmt::format("RandomRangeWithout: [{}, {}) holds no value other than {}.", min, max, exclusion));
    return min;
  }
  // The draw covers one value fewer, and results from the exclusion upwards shift by one. For [0,
  // 5) without 2, the draws 0, 1, 2, 3 become 0, 1, 3, 4.
  const int r = engine::Random::Range(min, max - 1);
  return r >= exclusion ? r + 1 : r;
}

int RandomSign(float probability) { return RandomBool(probability) ? 1 : -1; }

bool RandomBool(float probability) {
  return engine::Random::Range(0.0f, 1.0f) < engine::Mathf::Clamp01(probability);
}

engine::Color RandomColor() {
  const float r = engine::Random::Range(0.0f, 1.0f);
  const float g = engine::Random::Range(0.0f, 1.0f);
  const float b = engine::Random::Range(0.0f, 1.0f);
  return engine::Color(r, g, b, 1.0f);
}

}  // namespace Extensions
